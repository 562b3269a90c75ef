#pragma once
// Range tests between actors on the ground plane, measured from their contact radii.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle {

class Actor;

class ActorMoveUtility {
 public:
  enum class RangeResult : int32_t { Inside = 0, Near = 1, Far = 2 };

  ActorMoveUtility() = delete;

  // The contact radius of the actor's body; the default body's without a model recipe.
  static float BodyRadius(const Actor& actor);
  static float CalcActorRange(const Actor& self, const Actor& target, float range);
  // Near only when strictly closer than the minimum contact range; a range below zero contains
  // nothing, as its square keeps the sign.
  static RangeResult CheckRange(Actor& self, Actor& target, float minRange, float maxRange);
  // Whether the target stands less than 90 degrees to either side of the actor's facing.
  static bool CanTargetSee(Actor& self, Actor& target);
  static engine::Vector3 MovedPosition(const engine::Vector3& position, const engine::Quaternion& rotation,
                                       float angle, float distance);
};

}  // namespace Battle
