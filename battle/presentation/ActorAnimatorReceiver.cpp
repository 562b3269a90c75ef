#include "battle/presentation/ActorAnimatorReceiver.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/MotionBalancer.h"
#include "engine/SceneObject.h"
#include "engine/animation/ClipEvents.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorAnimatorReceiver);

namespace {

using R = ActorAnimatorReceiver;

const engine::ClipEventRegistration clipEvents([] {
  using engine::ClipEvents;
  ClipEvents::Register("OnAnimationHit", &R::OnAnimationHit);
  ClipEvents::Register("OnAnimationShift", &R::OnAnimationShift);
  ClipEvents::Register("OnAnimationShiftEx", &R::OnAnimationShiftEx);
  ClipEvents::Register("OnAnimationGainChain", &R::OnAnimationGainChain);
  ClipEvents::Register("OnAnimationGainChainEx", &R::OnAnimationGainChainEx);
  ClipEvents::Register("OnAnimationActivateTrailOfWeapon", &R::OnAnimationActivateTrailOfWeapon);
  ClipEvents::Register("OnAnimationActivateTrailOfWeaponEx", &R::OnAnimationActivateTrailOfWeaponEx);
  ClipEvents::Register("OnAnimationActivateTrailOfWeaponDistort", &R::OnAnimationActivateTrailOfWeaponDistort);
  ClipEvents::Register("OnAnimationDeactivateTrailOfWeapon", &R::OnAnimationDeactivateTrailOfWeapon);
  ClipEvents::Register("OnAnimationStopSmoothlyTrailOfWeapon", &R::OnAnimationStopSmoothlyTrailOfWeapon);
  ClipEvents::Register("OnActiveAbsorbPosition", &R::OnActiveAbsorbPosition);
  ClipEvents::Register("OnDeactiveAbsorbPosition", &R::OnDeactiveAbsorbPosition);
  ClipEvents::Register("OnBalancerMode", &R::OnBalancerMode);
  ClipEvents::Register("CallOnAnimationHit", &R::CallOnAnimationHit);
  ClipEvents::Register("CallOnAnimationShift", &R::CallOnAnimationShift);
  ClipEvents::Register("CallOnAnimationShiftEx", &R::CallOnAnimationShiftEx);
  ClipEvents::Register("CallOnAnimationGainChain", &R::CallOnAnimationGainChain);
  ClipEvents::Register("CallOnAnimationGainChainEx", &R::CallOnAnimationGainChainEx);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeapon", &R::CallOnAnimationActivateTrailOfWeapon);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponEx", &R::CallOnAnimationActivateTrailOfWeaponEx);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponDistort", &R::CallOnAnimationActivateTrailOfWeaponDistort);
  ClipEvents::Register("CallOnAnimationDeactivateTrailOfWeapon", &R::CallOnAnimationDeactivateTrailOfWeapon);
  ClipEvents::Register("CallOnAnimationStopSmoothlyTrailOfWeapon", &R::CallOnAnimationStopSmoothlyTrailOfWeapon);
  ClipEvents::Register("CallOnActiveAbsorbPosition", &R::CallOnActiveAbsorbPosition);
  ClipEvents::Register("CallOnDeactiveAbsorbPosition", &R::CallOnDeactiveAbsorbPosition);
  ClipEvents::Register("CallOnBalancerMode", &R::CallOnBalancerMode);
  ClipEvents::Register("OnDebugStatePrint", &R::OnDebugStatePrint);
});

ActorAnimation* AnimationOf(const engine::Ref<Actor>& actor) { return actor ? actor->anime() : nullptr; }

}  // namespace

MotionState ActorAnimatorReceiver::CurrentState() const {
  ActorAnimation* animation = AnimationOf(actor);
  return animation ? animation->currentState() : MotionState::_Unknown;
}

void ActorAnimatorReceiver::CallOnActiveAbsorbPosition() {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (AbsorbMotionOffset* absorb = animation->absorbMotionOffset()) absorb->SetActive(true);
}

void ActorAnimatorReceiver::CallOnDeactiveAbsorbPosition() {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (AbsorbMotionOffset* absorb = animation->absorbMotionOffset()) absorb->SetActive(false);
}

void ActorAnimatorReceiver::CallOnBalancerMode(BalancerMode balancerMode) {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (MotionBalancer* balancer = animation->motionBalancer()) balancer->SetMode(balancerMode);
}

}  // namespace Battle
