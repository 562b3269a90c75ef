#pragma once
// The scenario player as the scenario scene host reaches it: scripts run on the stage's
// script manager; the host's own animated objects (the fade sheet) play through the object base
// when they carry one, else on their legacy animation component.
#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "outgame/lobby/IScenarioScriptManager.h"
#include "outgame/lobby/ScenarioScriptStandIn.h"

namespace OutGame {

class ScenarioPlayer : public IScenarioScriptManager {
 public:
  // Puts the player into the host's slot, replacing a stand-in.
  static void Install();

  engine::Routine BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable) override;
  void FadeOutBGM() override;
  void FadeOutBlack(std::function<void()> callback) override;
  void UnloadData() override;
  void PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) override;

 private:
  ScenarioScriptStandIn _legacyAnimations;
};

}  // namespace OutGame
