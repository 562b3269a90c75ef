/*
 * Carries a sphere shape between its plain value, a live collider and JSON. Each copy and each
 * read replaces both fields.
 */
#include "foundation/geometry/SphereGeometry.h"

namespace BaseSystem::Collider {

void SphereGeometry::CopyParamsToCollider(engine::SphereCollider* collider) const {
  if (!engine::IsAlive(collider)) return;
  collider->SetCenter(center);
  collider->SetRadius(radius);
}

void SphereGeometry::CopyParamsFromCollider(const engine::SphereCollider* collider) {
  if (!engine::IsAlive(collider)) return;
  center = collider->Center();
  radius = collider->Radius();
}

void to_json(nlohmann::json& j, const SphereGeometry& g) { j = {{"center", g.center}, {"radius", g.radius}}; }

void from_json(const nlohmann::json& j, SphereGeometry& g) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a collider shape must be an object", &j);
  // Clears the target first, so a key left out gives zero rather than the old value; a missing
  // radius is 0, not the 0.5 of Default().
  g = {};
  if (j.contains("center")) j.at("center").get_to(g.center);
  if (j.contains("radius")) j.at("radius").get_to(g.radius);
}

}  // namespace BaseSystem::Collider
