/*
 * Starts and ends an effect's time outside the pool. Enabling sets the battle speed on its
 * particles and animators and subscribes to speed changes once, and a positive _FINISH_TIME starts
 * a routine that waits in battle time and then calls ReturnToPool. The subscription outlives
 * disabling and ends in OnDestroy.
 */
#include "battle/presentation/PoolableEffect.h"

#include "battle/flow/BattleTime.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/presentation/PoolEffectParent.h"
#include "battle/resources/ComponentsBelow.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/ParticleSystem.h"

namespace Battle {

void PoolableEffect::ReturnToPool() {
  if (PoolEffectParent* pool = pool_.Get()) pool->Return(this);
  else engine::Destroy(this);
}

void PoolableEffect::ReturnToPool(float time) { StartRoutine(WaitDestroy(engine::Ref<PoolableEffect>(this), time)); }

// Holds a Ref rather than a plain this, because the effect may be destroyed during the wait; the
// check after it then skips the return.
engine::Routine PoolableEffect::WaitDestroy(engine::Ref<PoolableEffect> self, float time) {
  co_await WaitBattleTime(time);
  if (self) self->ReturnToPool();
}

void PoolableEffect::SetSpeedParticle(float) {
  // Every effect pays this on each taking from the pool: walked in place, with no lists.
  const float speed = BattleTime::battleSpeed();
  ForEachBelow<engine::ParticleSystem>(*GetSceneObject(),
                                       [speed](engine::ParticleSystem& p) { p.SetSimulationSpeed(speed); });
  ForEachBelow<engine::Animator>(*GetSceneObject(), [speed](engine::Animator& a) {
    if (a.Enabled()) a.SetSpeed(speed);
  });
}

void PoolableEffect::Start() {
  if (_FINISH_TIME > 0) StartRoutine(WaitDestroy(engine::Ref<PoolableEffect>(this), _FINISH_TIME));
}

// The speed is set before the token check because the listener ignores changes while the effect is
// inactive, so a reused effect may carry an old speed.
void PoolableEffect::OnEnable() {
  SetSpeedParticle(0.0f);
  if (speedToken_) return;
  engine::Ref<PoolableEffect> self(this);
  speedToken_ = BattleTime::onChangedBattleSpeed().Add([self](float value) {
    if (self && self->IsActiveAndEnabled()) self->SetSpeedParticle(value);
  });
}

void PoolableEffect::OnDestroy() {
  if (speedToken_) BattleTime::onChangedBattleSpeed().Remove(speedToken_);
  speedToken_ = 0;
}

ENGINE_REGISTER_TYPE(PoolableEffect);

}  // namespace Battle
