#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/SphereCollider.h"

namespace BaseSystem::Collider {

// The shape of a sphere collider, kept as a plain value.
struct SphereGeometry {
  engine::Vector3 center;
  float radius = 0;

  static SphereGeometry Default() { return {engine::Vector3::zero, 0.5F}; }

  // Both do nothing without a collider.
  void CopyParamsToCollider(engine::SphereCollider* collider) const;
  void CopyParamsFromCollider(const engine::SphereCollider* collider);
};

// {"center": [x, y, z], "radius": r}; a missing key reads as zero.
void to_json(nlohmann::json& j, const SphereGeometry& g);
void from_json(const nlohmann::json& j, SphereGeometry& g);

}  // namespace BaseSystem::Collider
