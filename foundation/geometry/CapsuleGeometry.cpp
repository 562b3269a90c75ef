/*
 * Carries a capsule shape between its plain value, a live collider and JSON. The axis crosses each
 * of these borders as a plain integer cast to or from the enum.
 */
#include "foundation/geometry/CapsuleGeometry.h"

#include "engine/JsonNumbers.h"

namespace BaseSystem::Collider {

void CapsuleGeometry::CopyParamsToCollider(engine::CapsuleCollider* collider) const {
  if (!engine::IsAlive(collider)) return;
  collider->SetCenter(center);
  collider->SetRadius(radius);
  collider->SetHeight(height);
  collider->SetDirection(static_cast<int>(direction));
}

void CapsuleGeometry::CopyParamsFromCollider(const engine::CapsuleCollider* collider) {
  if (!engine::IsAlive(collider)) return;
  center = collider->Center();
  radius = collider->Radius();
  height = collider->Height();
  direction = static_cast<Direction>(collider->Direction());
}

void to_json(nlohmann::json& j, const CapsuleGeometry& g) {
  // AxisY is written as 1, so renumbering the enum would change the meaning of shapes already
  // stored.
  j = {{"center", g.center}, {"radius", g.radius}, {"height", g.height}, {"direction", static_cast<int>(g.direction)}};
}

void from_json(const nlohmann::json& j, CapsuleGeometry& g) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a collider shape must be an object", &j);
  // The reset gives radius 0, height 0 and AxisX, unlike Default(): an object with only "radius":
  // 2 reads as a capsule of height 0 along X.
  g = {};
  if (j.contains("center")) j.at("center").get_to(g.center);
  if (j.contains("radius")) j.at("radius").get_to(g.radius);
  if (j.contains("height")) j.at("height").get_to(g.height);
  if (j.contains("direction")) g.direction = static_cast<CapsuleGeometry::Direction>(engine::JsonInteger<int>(j.at("direction")));
}

}  // namespace BaseSystem::Collider
