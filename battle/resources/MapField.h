#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Battle {

// The circle on the ground plane (X and Z) around the origin that actors must stay inside.
class MapField : public engine::Behaviour {
 public:
  float FIELD_RADIUS = 20.0f;

  // Strictly inside: a point on the circle is outside.
  bool Contains(const engine::Vector3& position) const;
  // The squared ground distance.
  float DistanceToCenter(const engine::Vector3& position) const;
  // Puts a local position on or past the circle back onto it, keeping its height.
  void KeepInside(engine::Transform* transform) const;

  static void DescribeFields(auto& f) { f.Field("FIELD_RADIUS", &MapField::FIELD_RADIUS); }
};

}  // namespace Battle
