#pragma once
// Drives the special states of one enemy: the damage it takes fills its burst gauge, a full
// gauge reserves Activation for its next turn, damage in Activation drains the gauge and an
// empty one reserves LongDown; LongDown ends after its turns or enough damage, Activation after
// its turns. Disabled for actors without special states.
#include <cstdint>
#include <functional>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/ISpecialStates.h"
#include "battle/actors/ListenerEvent.h"
#include "battle/actors/SpecialState.h"

namespace Battle {

namespace Burst {
class BurstGauge;
}

class SpecialAction : public ActorBehaviour, public ISpecialAction {
 public:
  static constexpr const char* kTypeName = "Battle.SpecialAction";

  float burstChangeHpRate = 0.0f;
  float downChangeHpRate = 0.0f;
  int32_t activationTurn = 0;
  int32_t downTurn = 0;
  int32_t downRecoveryDamage = 0;
  int32_t activationPassageTurn = 0;
  bool specialActionsAfterActivationProcessed = false;
  int32_t longDownPassageTurn = 0;
  int32_t downPassageTotalDamage = 0;
  bool activationReserve = false;
  bool downReserve = false;
  bool recoveryDownReverve = false;
  std::function<void(int32_t)> onChangeRepeatTurnTimes;
  int32_t actionRepeatTimes = 1;

  void Initialize(const ActorData& data) override;

  float burstHpRate();
  int32_t activationRestTurn() const { return activationTurn - activationPassageTurn + 1; }

  // The reserved changes of the next turn; the enemy's turn action raises it when it gathers
  // the enemy's actions.
  ListenerEvent<>& onBeginTurnAction() { return onBeginTurnAction_; }

  void ChangeSpecialState(SpecialState changeState);
  void ChangeActivationState();
  void ChangeDownState();
  void RecoveryLongDown();
  void RecoveryLongDownInstant();
  void ChangeCancelActivationState();
  void ForceChangeSpecialState(SpecialState changeState);
  void ReserveActivation();
  void ReserveDown();
  void ReserveRecoveryLongDown();
  bool IsRecoveryLongDown() const;
  int32_t GetActionPriority();
  void OnActivationMotionEnds();

  void CalculateBurstGaugeValue(const AttackInfo& info);
  void CheckChangeState(const AttackInfo& info);
  void CheckActivationStateEnd(int32_t turn, bool instant);
  void CheckDownStateEnd(int32_t turn, bool instant);

 protected:
  void OnDestroy() override;

 private:
  SpecialState state();
  Burst::BurstGauge* gauge();
  bool IsForceActivationEnabled();
  void RemovePendingChanges();
  void RecoveryLongDownAt(bool instant);

  ListenerEvent<> onBeginTurnAction_;
};

}  // namespace Battle
