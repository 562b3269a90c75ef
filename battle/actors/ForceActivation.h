#pragma once
// Forced activation of one actor. While a monster of the forced-activation category stands
// unopposed, the battle switches this component on for every living actor: a character's
// gauge goes into forced burst one level higher, with its burst ability usable until a burst
// skill is spent; an enemy is forced into Activation. The component's enabled flag is the
// per-actor switch.
#include <cstdint>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "foundation/utility/CountedInBeing.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Battle {

class Actor;

class ForceActivation : public ActorBehaviour, public foundation::CountedInBeing<ForceActivation> {
 public:
  static constexpr const char* kTypeName = "Battle.ForceActivation";
  bool isReceivedOppositionAction = false;

  bool burstAbilityEnable() const { return burstAbilityEnable_ && burstAbilityEnable_->Value(); }
  platform::reactive::Observable<bool> observableBurstAbilityEnable() const;

  bool IsInvokeForceActivationEnemy();
  bool IsExecuteWaitAndSeeAction();

  void Initialize();
  void EnableForceActivation();
  void DisableForceActivation();
  void OnChangedForceActivationState(bool active);
  void ReceivedOppositionAction();
  void DisableBurstAbility(int32_t cost);
  void EnableBurstAbility(int32_t oldLevel, int32_t newLevel);

  // The battle manager's evaluation over its living actors: counts the unopposed monsters here
  // and those still to come (`laterRoundMonsters`), then switches every living actor's
  // component to match, leaving the one counted monster alone. Answers the battle-wide flag.
  static bool EvaluateInvokedForceActivation(const std::vector<Actor*>& actors, int32_t laterRoundMonsters);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnHitDamage(const AttackInfo& info);
  void OnAddParameterEffect(const ParameterEffectInfo& info);
  void OnAddStatusAilment(const StatusAilmentEffectInfo& info);
  void OnDeadFinish();
  void OnReborn();

  std::unique_ptr<platform::reactive::ReactiveProperty<bool>> burstAbilityEnable_;
};

}  // namespace Battle
