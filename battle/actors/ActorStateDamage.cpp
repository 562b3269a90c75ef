/*
 * Works in two phases: it waits for a damage motion to show, then for that motion to give way to
 * another before going idle. _deltaTime counts from entry through both phases and is not restarted
 * between them.
 */
#include "battle/actors/ActorStateDamage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/flow/BattleTime.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {
bool IsDamageMotion(MotionState m) {
  return m == MotionState::Damage || m == MotionState::DamageBig || m == MotionState::DamageBlowLanding ||
         m == MotionState::DamageBlow;
}
}  // namespace

void ActorStateDamage::OnStateEnter() {
  _deltaTime = 0.0f;
  _playingDamageMotion = false;
}

void ActorStateDamage::OnStateUpdate() {
  _deltaTime += BattleTime::deltaTime();
  Actor* a = actor();
  ActorAnimation* anime = a ? a->anime() : nullptr;
  const MotionState m = anime ? anime->currentState() : MotionState::None;
  if (!_playingDamageMotion) {
    // This time-out covers the first phase alone; a damage motion once seen may run longer.
    if (_deltaTime >= MOTION_WAIT_TIME) {
      SetNeutralState();
      return;
    }
    _playingDamageMotion = IsDamageMotion(m);
    return;
  }
  if (m == MotionState::Damage || m == MotionState::DamageBig || m == MotionState::DamageBlowLanding) return;
  if (m == MotionState::DamageBlow) {
    // a cannot be null here, since m would then be None.
    if (a->InAir()) return;
    // An actor grounded at 0.3 seconds stays in the blow motion until 0.5 has passed.
    if (_deltaTime > FORCE_AIR_TIME)
      anime->Play(MotionState::DamageBlowLanding, false, false, BalancerMode::Normal, 0.0f, -1.0f);
    return;
  }
  SetNeutralState();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateDamage> stateType;
}  // namespace
