#include "engine/physics/BoxCollider.h"

#include "engine/SceneObject.h"

namespace engine {

// Registered with the code that writes the shape, so that templates can name the type wherever
// the shape is set.
ENGINE_REGISTER_TYPE(BoxCollider);

void BoxCollider::SetCenter(const Vector3& center) { center_ = center; }
void BoxCollider::SetSize(const Vector3& size) { size_ = size; }

}  // namespace engine
