#pragma once
#include <nlohmann/json.hpp>

#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"

namespace BaseSystem::Collider {

// The shape of a capsule collider, kept as a plain value.
struct CapsuleGeometry {
  // The axis the height runs along, numbered as the engine's capsule collider numbers it.
  enum class Direction { AxisX = 0, AxisY = 1, AxisZ = 2 };

  engine::Vector3 center;
  float radius = 0;
  float height = 0;
  Direction direction = Direction::AxisX;

  static CapsuleGeometry Default() { return {engine::Vector3::zero, 0.5F, 1.0F, Direction::AxisY}; }

  // Both do nothing without a collider.
  void CopyParamsToCollider(engine::CapsuleCollider* collider) const;
  void CopyParamsFromCollider(const engine::CapsuleCollider* collider);
};

// {"center": [x, y, z], "radius": r, "height": h, "direction": 0..2}; a missing key reads as zero.
void to_json(nlohmann::json& j, const CapsuleGeometry& g);
void from_json(const nlohmann::json& j, CapsuleGeometry& g);

}  // namespace BaseSystem::Collider
