#pragma once
// Sits on every model object of an actor and takes the events embedded in its clips. The
// events delivered by the clips themselves do nothing; the same events relayed with "Call" in
// front of their names, for the window the actor's state behaviour checks, switch the root
// absorption and the motion balancer.
#include "battle/actors/MotionState.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

class ActorAnimatorReceiver : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorAnimatorReceiver";

  engine::Ref<Actor> actor;

  // The actor's current motion; _Unknown without its animation.
  MotionState CurrentState() const;

  // --- delivered by the clips: nothing --------------------------------------------------------
  void OnAnimationHit() {}
  void OnAnimationShift() {}
  void OnAnimationShiftEx(MotionState) {}
  void OnAnimationGainChain() {}
  void OnAnimationGainChainEx(MotionState) {}
  void OnAnimationActivateTrailOfWeapon() {}
  void OnAnimationActivateTrailOfWeaponEx(int) {}
  void OnAnimationActivateTrailOfWeaponDistort() {}
  void OnAnimationDeactivateTrailOfWeapon() {}
  void OnAnimationStopSmoothlyTrailOfWeapon() {}
  void OnActiveAbsorbPosition() {}
  void OnDeactiveAbsorbPosition() {}
  void OnBalancerMode(BalancerMode) {}

  // --- relayed with "Call" --------------------------------------------------------------------
  void CallOnAnimationHit() {}
  void CallOnAnimationShift() {}
  void CallOnAnimationShiftEx(int) {}
  void CallOnAnimationGainChain() {}
  void CallOnAnimationGainChainEx(int) {}
  void CallOnAnimationActivateTrailOfWeapon() {}
  void CallOnAnimationActivateTrailOfWeaponEx(int) {}
  void CallOnAnimationActivateTrailOfWeaponDistort() {}
  void CallOnAnimationDeactivateTrailOfWeapon() {}
  void CallOnAnimationStopSmoothlyTrailOfWeapon() {}
  void CallOnActiveAbsorbPosition();
  void CallOnDeactiveAbsorbPosition();
  void CallOnBalancerMode(BalancerMode balancerMode);

  void OnDebugStatePrint() {}

  static void DescribeFields(auto& f) { f.Field("actor", &ActorAnimatorReceiver::actor); }
};

}  // namespace Battle
