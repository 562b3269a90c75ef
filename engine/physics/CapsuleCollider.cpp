#include "engine/physics/CapsuleCollider.h"

#include "engine/SceneObject.h"

namespace engine {

// Registered with the code that writes the shape, so that templates can name the type wherever
// the shape is set.
ENGINE_REGISTER_TYPE(CapsuleCollider);

void CapsuleCollider::SetCenter(const Vector3& center) { center_ = center; }
void CapsuleCollider::SetRadius(float radius) { radius_ = radius; }
void CapsuleCollider::SetHeight(float height) { height_ = height; }
void CapsuleCollider::SetDirection(int direction) { direction_ = direction; }

}  // namespace engine
