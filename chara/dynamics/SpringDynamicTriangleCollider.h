#pragma once
// A thick triangle spanned by the collider's own position and two attach nodes, for tools;
// spring bones do not test it.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringDynamicTriangleCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringDynamicTriangleCollider";

  class Triangle {
   public:
    std::array<engine::Vector3, 3> Points;

    Triangle(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c) : Points{a, b, c} {}
    // (b - a) x (c - b), not normalised.
    engine::Vector3 GetNormal() const;
    // Separating-axis test; a sphere that only touches counts as intersecting.
    bool CheckSphereIntersection(const engine::Vector3& sphereOrigin, float sphereRadius) const;
  };

  engine::Ref<engine::Transform> attachNode1;
  engine::Ref<engine::Transform> attachNode2;
  float radius = 0.1F;

  // World positions; the mover is moved in place. False when an attach node is missing.
  bool CheckForCollisionAndReact(const engine::Vector3& headPosition, engine::Vector3& moverPosition, float moverRadius,
                                 float length) const;
  static engine::Vector3 PushSphereOutOfTriangle(const Triangle& triangle, const engine::Vector3& headPosition,
                                                 const engine::Vector3& tailPosition, float radius, float length);

  static void DescribeFields(auto& f) {
    f.Field("attachNode1", &SpringDynamicTriangleCollider::attachNode1);
    f.Field("attachNode2", &SpringDynamicTriangleCollider::attachNode2);
    f.Field("radius", &SpringDynamicTriangleCollider::radius);
  }
};

}  // namespace Corvel
