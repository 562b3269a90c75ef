#pragma once
// An actor's reactions to its ailments: starts each ailment's presentation, hooks the turn for
// poison damage, regeneration and drain, keeps the held ailments that have a looping effect by
// importance and shows the most important one during the battle display.
#include <cstdint>
#include <optional>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "battle/actors/StatusAilments.h"

namespace Battle {

// Lower is more important.
enum class StatusAilmentsEffectPriority : int32_t {
  Stun = 0,
  Sleep = 1,
  Brake = 2,
  Confusion = 3,
  Blindness = 4,
  BurstSeal = 5,
  Seal = 6,
  Interference = 7,
  Poison = 8,
};

class StatusAilmentAction : public ActorBehaviour {
 public:
  void ChangeStatusAilments(const StatusAilmentEffectInfo& info);
  void RegistrationStatusAilment(StatusAilments statusAilment, StatusAilmentsEffectPriority effectPriority);
  void OnPlayStatusAilmentEffectByPriority();
  void OnDeadFinish();
  // Deals the stored poison damage, if any, and shows it.
  void OnPlayPoison();
  void RecoveryPoion(const StatusAilmentEffectInfo& info);
  void OnPlayRegenerate(const HealInfo& info);
  void RecoveryRegenerate(const StatusAilmentEffectInfo& info);
  void OnPlayDrain(const HealInfo& info);
  void RecoveryDrain(const StatusAilmentEffectInfo& info);
  void RecoveryStatusAilment(const StatusAilmentEffectInfo& info);
  void RemoveStatusAilmentPriority(StatusAilmentsEffectPriority effectPriority);
  // Outside the battle display, with no effect object shown for its actor, a reaction holding
  // ailments has nothing to do and rests; the presentation wakes every resting one when it is
  // installed, when the enemy cursor comes on or when an ailment effect object is kept for an actor.
  static void WakeResting();

  const std::vector<StatusAilmentsEffectPriority>& actionImpossivilityStateList() const { return list_; }
  // Set by the poison effect; a later computation before the step replaces the earlier one.
  const std::optional<AttackInfo>& poisonAttackInfo() const { return poisonAttackInfo_; }
  void SetPoisonAttackInfo(std::optional<AttackInfo> attack) { poisonAttackInfo_ = std::move(attack); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnAfterHealStep(int32_t turnCount, bool instant);
  void Rest();

  std::vector<StatusAilmentsEffectPriority> list_;
  std::optional<AttackInfo> poisonAttackInfo_;
  // Listed among the resting reactions until the next wake.
  bool listed_ = false;
};

}  // namespace Battle
