#pragma once
// The actor motion services the action assist uses, installed through
// app::ServiceSlot<Battle::IActorMotionServices> by the actor parts that own them (the swing
// and the transform pusher). Without them the assist turns the actor's transform itself and
// leaves the pushes alone.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {

class Actor;

class IActorMotionServices {
 public:
  virtual ~IActorMotionServices() = default;
  // Stops the actor's turning and faces the point at once.
  virtual void LookatImmediate(Actor& actor, const engine::Vector3& point) = 0;
  // The rotation the transform pusher's rotation pushes are relative to.
  virtual void SetPusherBaseRotation(Actor& actor, const engine::Quaternion& rotation) = 0;
};

}  // namespace Battle
