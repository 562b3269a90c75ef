#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

namespace BaseSystem::Collider {

// The shape of a box collider, kept as a plain value (e.g. in a model's settings).
struct BoxGeometry {
  engine::Vector3 center;
  engine::Vector3 size;

  static BoxGeometry Default() { return {engine::Vector3::zero, engine::Vector3::one}; }

  // Both do nothing without a collider.
  void CopyParamsToCollider(engine::BoxCollider* collider) const;
  void CopyParamsFromCollider(const engine::BoxCollider* collider);
};

// {"center": [x, y, z], "size": [x, y, z]}; a missing key reads as zero.
void to_json(nlohmann::json& j, const BoxGeometry& g);
void from_json(const nlohmann::json& j, BoxGeometry& g);

}  // namespace BaseSystem::Collider
