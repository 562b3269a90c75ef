/*
 * Carries a box shape between its plain value, a live collider and JSON. Each copy and each read
 * replaces both fields.
 */
#include "foundation/geometry/BoxGeometry.h"

namespace BaseSystem::Collider {

void BoxGeometry::CopyParamsToCollider(engine::BoxCollider* collider) const {
  if (!engine::IsAlive(collider)) return;
  collider->SetCenter(center);
  collider->SetSize(size);
}

void BoxGeometry::CopyParamsFromCollider(const engine::BoxCollider* collider) {
  if (!engine::IsAlive(collider)) return;
  center = collider->Center();
  size = collider->Size();
}

void to_json(nlohmann::json& j, const BoxGeometry& g) { j = {{"center", g.center}, {"size", g.size}}; }

void from_json(const nlohmann::json& j, BoxGeometry& g) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a collider shape must be an object", &j);
  // Clears the target first, so a key left out gives zero, not the old value and not the size of
  // one from Default().
  g = {};
  if (j.contains("center")) j.at("center").get_to(g.center);
  if (j.contains("size")) j.at("size").get_to(g.size);
}

}  // namespace BaseSystem::Collider
