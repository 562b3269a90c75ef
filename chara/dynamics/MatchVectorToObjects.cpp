/*
 * Start records the local position; LateUpdate turns the object along the line between the two
 * objects, then puts that position back. Nothing changes while either object is absent.
 */
#include "chara/dynamics/MatchVectorToObjects.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(MatchVectorToObjects);

using engine::Vector3;

void MatchVectorToObjects::Start() { originalPosition = GetTransform()->LocalPosition(); }

void MatchVectorToObjects::LateUpdate() {
  const engine::Transform* a = object1.Get();
  const engine::Transform* b = object2.Get();
  if (!a || !b) return;
  engine::Transform* self = GetTransform();
  const Vector3 up = (b->Position() - a->Position()).Normalized();
  // Crossing the current right axis with the new up gives a forward perpendicular to both.
  const Vector3 forward = Vector3::Cross(self->Right(), up).Normalized();
  self->LookAt(self->Position() + forward, up);
  self->SetLocalPosition(originalPosition);
}

}  // namespace Corvel
