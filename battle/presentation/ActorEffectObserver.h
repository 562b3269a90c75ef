#pragma once
// Connects an actor's battle events (damage, heal, buffs and debuffs, ailments, the burst
// gauge, cool-time charge) to the presentation handlers that show their numbers and effects.
// The handlers live with the effect manager and are reached through their seam; without them
// the events show nothing.
#include <cstdint>

#include "app/ServiceSlot.h"
#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Battle {

namespace Burst {
class BurstState;
}

class IActorEffectHandlers {
 public:
  virtual ~IActorEffectHandlers() = default;
  virtual void OnDamage(Actor& actor, const AttackInfo& info) = 0;
  virtual void OnLastBurstSkillDamage(Actor& actor, Actor* attacker) = 0;
  virtual void OnHeal(Actor& actor, const HealInfo& info) = 0;
  virtual void OnUnlock(Actor& actor) = 0;
  virtual void OnBurstStart(Actor& actor, Burst::BurstState* state) = 0;
  virtual void OnAddParameterEffect(Actor& actor, const ParameterEffectInfo& info) = 0;
  virtual void OnRemoveParameterEffect(Actor& actor, const ParameterEffectInfo& info) = 0;
  virtual void OnAddStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) = 0;
  virtual void OnRemoveStatusAilment(Actor& actor, const StatusAilmentEffectInfo& info) = 0;
  virtual void OnBurstValue(Actor& actor, int32_t burstLevel, float burstChargeValue) = 0;
  virtual void OnChargedCoolTime(Actor& actor, int32_t chargeCount) = 0;

  static IActorEffectHandlers* Get() { return app::ServiceSlot<IActorEffectHandlers>::Get(); }
};

class ActorEffectObserver : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorEffectObserver";
  static constexpr engine::Vector3 HEAL_EFFECT_OFFSET_POSITION{0.0f, 1.0f, 0.0f};

  // Called by the effect manager when the locking of skill-effect texts ends.
  void OnUnlock();

  static void DescribeFields(auto&) {}

  // The burst-mode effect while the actor's burst lasts.
  engine::Ref<engine::SceneObject> burstEffect;
  // Set while a removal effect is placed, so the removals it sets off place no second one.
  bool isPlayingEffect = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  bool subscribed_ = false;
};

}  // namespace Battle
