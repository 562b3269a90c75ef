/*
 * Records the world pose in Start, then in each Update restores the recorded height and rotation
 * while keeping the current x and z.
 */
#include "foundation/transform/KeepOnFloor.h"

#include "engine/SceneObject.h"

namespace foundation {

void KeepOnFloor::Start() {
  originalPosition_ = GetTransform()->Position();
  originalRotation_ = GetTransform()->Rotation();
}

void KeepOnFloor::Update() {
  engine::Transform* t = GetTransform();
  engine::Vector3 p = t->Position();
  t->SetPosition(engine::Vector3(p.x, originalPosition_.y, p.z));
  t->SetRotation(originalRotation_);
}

ENGINE_REGISTER_TYPE(KeepOnFloor);

}  // namespace foundation
