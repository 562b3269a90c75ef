#pragma once
// Releases the battle and leaves for the next scene by the battle mode and the outcome.
#include "battle/flow/BattleStateBehaviour.h"

namespace Battle {

class BattleStateQuit : public BattleStateBehaviour {
 public:
  static constexpr const char* kMasterSetUpScene = "SceneMasterBattle_SetUp";
  static constexpr const char* kTitleScene = "SceneTitle";

  void OnStateEnter() override;
  static void OpenResult();
  static void NewCharacterScenario(bool isPlay);
};

}  // namespace Battle
