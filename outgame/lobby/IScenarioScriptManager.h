#pragma once
#include <functional>
#include <string>

#include "engine/Routine.h"

namespace engine {
class SceneObject;
}

namespace OutGame {

// The story scenario player as the scenario scene host drives it; the player installs itself
// into app::ServiceSlot<IScenarioScriptManager>.
class IScenarioScriptManager {
 public:
  virtual ~IScenarioScriptManager() = default;
  // Loads the named script, runs it and calls `endCallback` at its end; the skip button shows
  // when `skipEnable`. Run as a routine of the scene that hosts the script.
  virtual engine::Routine BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable) = 0;
  // Starts fading the scenario music out.
  virtual void FadeOutBGM() = 0;
  // Ends the script with its fade to black, then calls `callback`.
  virtual void FadeOutBlack(std::function<void()> callback) = 0;
  // Releases what the script loaded.
  virtual void UnloadData() = 0;
  // Plays the named animation of a scenario object; `callback` once it has ended.
  virtual void PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) = 0;
};

}  // namespace OutGame
