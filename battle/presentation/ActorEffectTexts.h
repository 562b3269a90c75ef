#pragma once
// The fly texts of the actors' effect observers: damage, heal, parameter and ailment texts shown
// at once, or held per actor while the effect manager is locked and shown together, stacked, when
// it is released; the burst total. The effect manager owns and installs it.
#include <vector>

#include "battle/presentation/ActorEffectObserver.h"
#include "engine/Object.h"

namespace Battle {
class ValueEffect;
}

namespace Battle::Effect {

class EffectManager;

class ActorEffectTexts : public IActorEffectHandlers {
 public:
  explicit ActorEffectTexts(EffectManager& manager) : manager_(manager) {}

  void OnDamage(Actor& actor, const AttackInfo& info) override;
  void OnLastBurstSkillDamage(Actor& actor, Actor* attacker) override;
  void OnHeal(Actor& actor, const HealInfo& info) override;
  void OnUnlock(Actor& actor) override;
  void OnBurstStart(Actor&, Burst::BurstState*) override {}
  void OnAddParameterEffect(Actor& actor, const ParameterEffectInfo& info) override;
  void OnRemoveParameterEffect(Actor&, const ParameterEffectInfo&) override {}
  void OnAddStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) override;
  void OnRemoveStatusAilment(Actor&, const StatusAilmentEffectInfo&) override {}
  void OnBurstValue(Actor&, int32_t, float) override {}
  void OnChargedCoolTime(Actor&, int32_t) override {}

  // The lock was released: every actor shows what it held, in the order the actors first held.
  void UnlockAll();

 private:
  struct Held {
    engine::Ref<engine::Object> actor;
    Actor* key = nullptr;
    int64_t heal = 0;
    std::vector<AttackInfo> damageInfoList;
    std::vector<ParameterEffectInfo> parameterInfoList;
    std::vector<StatusAilmentEffectInfo> statusInfoList;
  };
  Held& HeldOf(Actor& actor);
  ValueEffect* ShowDamage(Actor& actor, const AttackInfo& info);

  EffectManager& manager_;
  std::vector<Held> held_;
};

}  // namespace Battle::Effect
