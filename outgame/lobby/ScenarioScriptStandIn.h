#pragma once
#include <functional>
#include <string>
#include <vector>

#include "outgame/lobby/IScenarioScriptManager.h"

namespace OutGame {

// Stands in for the story scenario player until it exists: a script ends after `scriptTime`
// seconds of scaled time (0: on the next frame), the fade to black ends at once, and objects play their
// animations on their legacy animation component. It notes what it was asked to do.
class ScenarioScriptStandIn : public IScenarioScriptManager {
 public:
  explicit ScenarioScriptStandIn(float scriptTime = 0.0F) : scriptTime(scriptTime) {}

  // Installs a stand-in ending scripts on the next frame, unless a player is installed.
  static void InstallIfMissing();

  engine::Routine BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable) override;
  void FadeOutBGM() override { ++bgmFadeOuts; }
  void FadeOutBlack(std::function<void()> callback) override;
  void UnloadData() override { ++unloads; }
  // An object without the component or the clip ends at once, so no caller waits forever.
  void PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) override;

  float scriptTime;
  struct Script {
    std::string fileName;
    bool skipEnable = false;
  };
  std::vector<Script> begun;
  int bgmFadeOuts = 0;
  int blackFadeOuts = 0;
  int unloads = 0;
  std::vector<std::string> animations;
};

}  // namespace OutGame
