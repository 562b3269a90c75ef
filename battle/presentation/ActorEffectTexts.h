#pragma once
// The fly texts and small effects of the actors' effect observers: damage, heal, parameter and
// ailment texts shown at once, or held per actor while the effect manager is locked and shown
// together, stacked, when it is released; the burst total; the heal, buff and debuff, removal,
// burst-mode and charge effects. The effect manager owns and installs it.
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
  void OnBurstStart(Actor& actor, Burst::BurstState* state) override;
  void OnAddParameterEffect(Actor& actor, const ParameterEffectInfo& info) override;
  void OnRemoveParameterEffect(Actor& actor, const ParameterEffectInfo& info) override;
  void OnAddStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) override;
  void OnRemoveStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) override;
  void OnBurstValue(Actor& actor, int32_t burstLevel, float burstChargeValue) override;
  void OnChargedCoolTime(Actor& actor, int32_t chargeCount) override;

  // An effect on the actor for the settings' default effect duration, unrotated, the offset along
  // world axes.
  static void GenerateEffect(Actor& actor, const engine::SceneObject* effectTemplate,
                             const engine::Vector3& offsetPosition);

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
  // A removal effect, unless one is being placed for this actor already.
  static void PlayRemovalEffect(Actor& actor, const engine::SceneObject* effectTemplate);

  EffectManager& manager_;
  std::vector<Held> held_;
};

}  // namespace Battle::Effect
