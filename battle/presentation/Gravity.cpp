/*
 * Holds the owner by reference; Neutral clears the fall time and, when there is an owner, clamps
 * its height.
 */
#include "battle/presentation/Gravity.h"

#include "battle/actors/Actor.h"
#include "engine/Transform.h"

namespace Battle::ActorParts {

void Gravity::Initialize(Actor* owner) { owner_ = owner; }

void Gravity::SetEnable(bool value) {
  enable_ = value;
  if (!value) Neutral();
}

void Gravity::Neutral() {
  fallTime_ = 0.0f;
  Actor* owner = owner_.Get();
  if (!owner) return;
  engine::Transform* t = owner->GetTransform();
  engine::Vector3 p = t->LocalPosition();
  // The local height is compared: -0.5 becomes 0, while 2 stays.
  if (p.y < GROUND_Y) {
    p.y = GROUND_Y;
    t->SetLocalPosition(p);
  }
}

}  // namespace Battle::ActorParts
