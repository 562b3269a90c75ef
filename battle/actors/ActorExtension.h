/*
 * Classifies an actor's type flags in constant expressions and declares look-at helpers that
 * return either a quaternion or its Euler angles, in full or confined to the horizontal plane.
 */
#pragma once
// Tests on actor kinds and horizontal-plane look-at helpers.
#include "data/battle/ActorType.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Battle::ActorExtension {

// Equality, not a flag test: a value holding Player together with another flag is not a player
// here.
constexpr bool IsPlayer(ActorType t) { return t == ActorType::Player; }
constexpr bool IsNonPlayer(ActorType t) { return t == ActorType::NonPlayer; }
constexpr bool IsBoss(ActorType t) { return t == ActorType::Boss; }
// Every flag lies within the side (so 0 passes both; actor data never carries 0).
constexpr bool IsCharacter(ActorType t) { return (t & ~ActorType::Character) == ActorType::None; }
// Clears the side's bits and passes if nothing is left. With a side mask of 0b1100, for example,
// 0b0100 leaves 0 and passes, while 0b0101 leaves 0b0001 and fails.
constexpr bool IsEnemy(ActorType t) { return (t & ~ActorType::Enemy) == ActorType::None; }

engine::Vector3 normalizedXZ(const engine::Vector3& v);
float sqrMagnitudeXZ(const engine::Vector3& v);
void LookAtXZ(engine::Transform& transform, const engine::Vector3& point);
// Keeps the height difference, so a higher or lower target tilts the rotation; the XZ form is for
// turning on the ground.
engine::Quaternion CalcLookAtRotation(const engine::Vector3& from, const engine::Vector3& to,
                                      const engine::Vector3& up = engine::Vector3::up);
engine::Vector3 CalcLookAtAngle(const engine::Vector3& from, const engine::Vector3& to,
                                const engine::Vector3& up = engine::Vector3::up);
engine::Quaternion CalcLookAtRotationXZ(const engine::Vector3& from, const engine::Vector3& to,
                                        const engine::Vector3& up = engine::Vector3::up);
engine::Vector3 CalcLookAtAngleXZ(const engine::Vector3& from, const engine::Vector3& to,
                                  const engine::Vector3& up = engine::Vector3::up);

}  // namespace Battle::ActorExtension
