#include "engine/physics/SphereCollider.h"

#include "engine/SceneObject.h"
#include "engine/physics/TriggerContacts.h"

namespace engine {

// Registered with the code that writes the shape, so that templates can name the type wherever
// the shape is set.
ENGINE_REGISTER_TYPE(SphereCollider);

SphereCollider::SphereCollider() { TriggerContacts::Register(this); }
SphereCollider::~SphereCollider() { TriggerContacts::Unregister(this); }

void SphereCollider::SetCenter(const Vector3& center) { center_ = center; }
void SphereCollider::SetRadius(float radius) { radius_ = radius; }

}  // namespace engine
