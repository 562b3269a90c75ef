#pragma once
// Plays the win or the failure, reports the result, and after a loss offers a paid continue.
// Entered once per loss and once more at the end.
#include <cstdint>
#include <string>

#include "battle/flow/BattleStateBehaviour.h"
#include "engine/Routine.h"

namespace Battle {

class BattleStateEnd : public BattleStateBehaviour {
 public:
  int32_t continueCost = 100;
  // The coins shown at the continue prompt: the server's count read at each loss.
  static int32_t userCoin();
  static void SetUserCoin(int32_t coins);
  bool endFinishApi = false;

  void OnStateEnter() override;
  void ExecuteBattleFinishAPI();
  void MissionFailed();
  void VerifyContinueDialog();
  void Continue();
  void ConfirmRetire();

  static void DestroyEnemyObjects();

 private:
  // Reads the player's coins from the server, then offers a continue or fails the mission.
  void CheckContinue();
  static engine::Routine WinAnimationWaiting(engine::Ref<BattleStateEnd> self);
  static engine::Routine LoseAnimationWaiting(engine::Ref<BattleStateEnd> self);
};

}  // namespace Battle
