/*
 * Ties the event names embedded in animation clips to receiver methods while the program's static
 * objects are built, so an animator can deliver an event by its string. Of the registered
 * handlers, only the relayed absorb and balancer ones act. They go from the actor to its animation
 * and on to the part that does the work, and end quietly at the first link that is null. The
 * receiver itself keeps nothing but the actor reference, so the result of an event lives in the
 * part it reached.
 */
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

// This object exists for its constructor, which runs the lambda once during static initialisation.
// The name string and the member pointer are separate, so renaming a method does not rename its
// event. A handler that is given a body must also lose its kNothing, or the animator goes on
// passing its event as no one's.
const engine::ClipEventRegistration clipEvents([] {
  using engine::ClipEvents;
  // The handlers that do nothing say so: an animator passes their events as no one's.
  constexpr ClipEvents::Reach kNothing = ClipEvents::Reach::Nothing;
  ClipEvents::Register("OnAnimationHit", &R::OnAnimationHit, kNothing);
  ClipEvents::Register("OnAnimationShift", &R::OnAnimationShift, kNothing);
  ClipEvents::Register("OnAnimationShiftEx", &R::OnAnimationShiftEx, kNothing);
  ClipEvents::Register("OnAnimationGainChain", &R::OnAnimationGainChain, kNothing);
  ClipEvents::Register("OnAnimationGainChainEx", &R::OnAnimationGainChainEx, kNothing);
  ClipEvents::Register("OnAnimationActivateTrailOfWeapon", &R::OnAnimationActivateTrailOfWeapon, kNothing);
  ClipEvents::Register("OnAnimationActivateTrailOfWeaponEx", &R::OnAnimationActivateTrailOfWeaponEx, kNothing);
  ClipEvents::Register("OnAnimationActivateTrailOfWeaponDistort", &R::OnAnimationActivateTrailOfWeaponDistort,
                       kNothing);
  ClipEvents::Register("OnAnimationDeactivateTrailOfWeapon", &R::OnAnimationDeactivateTrailOfWeapon, kNothing);
  ClipEvents::Register("OnAnimationStopSmoothlyTrailOfWeapon", &R::OnAnimationStopSmoothlyTrailOfWeapon, kNothing);
  ClipEvents::Register("OnActiveAbsorbPosition", &R::OnActiveAbsorbPosition, kNothing);
  ClipEvents::Register("OnDeactiveAbsorbPosition", &R::OnDeactiveAbsorbPosition, kNothing);
  ClipEvents::Register("OnBalancerMode", &R::OnBalancerMode, kNothing);
  ClipEvents::Register("CallOnAnimationHit", &R::CallOnAnimationHit, kNothing);
  ClipEvents::Register("CallOnAnimationShift", &R::CallOnAnimationShift, kNothing);
  ClipEvents::Register("CallOnAnimationShiftEx", &R::CallOnAnimationShiftEx, kNothing);
  ClipEvents::Register("CallOnAnimationGainChain", &R::CallOnAnimationGainChain, kNothing);
  ClipEvents::Register("CallOnAnimationGainChainEx", &R::CallOnAnimationGainChainEx, kNothing);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeapon", &R::CallOnAnimationActivateTrailOfWeapon, kNothing);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponEx", &R::CallOnAnimationActivateTrailOfWeaponEx, kNothing);
  ClipEvents::Register("CallOnAnimationActivateTrailOfWeaponDistort", &R::CallOnAnimationActivateTrailOfWeaponDistort,
                       kNothing);
  ClipEvents::Register("CallOnAnimationDeactivateTrailOfWeapon", &R::CallOnAnimationDeactivateTrailOfWeapon, kNothing);
  ClipEvents::Register("CallOnAnimationStopSmoothlyTrailOfWeapon", &R::CallOnAnimationStopSmoothlyTrailOfWeapon,
                       kNothing);
  // These three change the actor's parts, so they are registered without kNothing.
  ClipEvents::Register("CallOnActiveAbsorbPosition", &R::CallOnActiveAbsorbPosition);
  ClipEvents::Register("CallOnDeactiveAbsorbPosition", &R::CallOnDeactiveAbsorbPosition);
  ClipEvents::Register("CallOnBalancerMode", &R::CallOnBalancerMode);
  ClipEvents::Register("OnDebugStatePrint", &R::OnDebugStatePrint, kNothing);
});

// The result is null both for an empty reference and for an actor without animation, so each
// caller tests just this one pointer.
ActorAnimation* AnimationOf(const engine::Ref<Actor>& actor) { return actor ? actor->anime() : nullptr; }

}  // namespace

MotionState ActorAnimatorReceiver::CurrentState() const {
  ActorAnimation* animation = AnimationOf(actor);
  return animation ? animation->currentState() : MotionState::_Unknown;
}

// An animation without an absorb offset ignores the event. The switch stays on until
// CallOnDeactiveAbsorbPosition or other code turns it off, as nothing here times it.
void ActorAnimatorReceiver::CallOnActiveAbsorbPosition() {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (AbsorbMotionOffset* absorb = animation->absorbMotionOffset()) absorb->SetActive(true);
}

void ActorAnimatorReceiver::CallOnDeactiveAbsorbPosition() {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (AbsorbMotionOffset* absorb = animation->absorbMotionOffset()) absorb->SetActive(false);
}

// The mode is handed on as it came, and without a balancer it is dropped, not kept for later.
void ActorAnimatorReceiver::CallOnBalancerMode(BalancerMode balancerMode) {
  if (ActorAnimation* animation = AnimationOf(actor))
    if (MotionBalancer* balancer = animation->motionBalancer()) balancer->SetMode(balancerMode);
}

}  // namespace Battle
