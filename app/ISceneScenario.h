#pragma once
#include <cstdint>
#include <functional>

#include "engine/Scene.h"

namespace app {

// The story scenario player as the tutorial reaches it; the scenario screens install it into
// ServiceSlot<ISceneScenario>.
class ISceneScenario {
 public:
  enum class CallScene : int32_t {
    MissionBefore = 1, MissionAfter = 2, Tutorial = 3, Gasha = 4, Event = 5, Information = 6, AddCharacter = 7,
  };
  virtual ~ISceneScenario() = default;
  // Plays the story of the call scene and option; without one, `endCallback(false)` at once.
  // Otherwise `endCallback` runs when the story ends.
  virtual void PlayScenarioIfExist(CallScene callScene, int32_t optionID, engine::LoadSceneMode loadSceneMode,
                                   bool skipEnable, std::function<void(bool)> endCallback) = 0;
};

}  // namespace app
