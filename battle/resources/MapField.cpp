#include "battle/resources/MapField.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MapField);

bool MapField::Contains(const engine::Vector3& position) const {
  return DistanceToCenter(position) < FIELD_RADIUS * FIELD_RADIUS;
}

float MapField::DistanceToCenter(const engine::Vector3& position) const {
  return position.x * position.x + position.z * position.z;
}

void MapField::KeepInside(engine::Transform* transform) const {
  if (!transform) return;
  const engine::Vector3 p = transform->LocalPosition();
  const float squared = DistanceToCenter(p);
  if (squared < FIELD_RADIUS * FIELD_RADIUS) return;
  const float length = std::sqrt(squared);
  // With a radius of zero or less every point is "outside"; the centre has no direction.
  if (length <= 0.0f) return;
  transform->SetLocalPosition({p.x / length * FIELD_RADIUS, p.y, p.z / length * FIELD_RADIUS});
}

}  // namespace Battle
