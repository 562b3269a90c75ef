#pragma once
// A capsule along the local Y axis, from the origin to (0, height, 0), that keeps spring-bone
// tips out. It caches its world-to-local matrix once per frame, at the first test.
#include "chara/dynamics/SpringBone.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

class SpringCapsuleCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringCapsuleCollider";
  using CollisionStatus = SpringBone::CollisionStatus;

  struct ContactPoint {
    engine::Vector3 position;
    engine::Vector3 normal;
  };

  float radius = 0.1F;
  float height = 0.4F;
  // When set and disabled, the capsule collides with nothing.
  engine::Ref<engine::SkinnedMeshRenderer> linkedRenderer;
  engine::Matrix4x4 worldToLocal = engine::Matrix4x4::identity;
  float radiusScale = 1;
  bool needToCacheTransform = true;

  // World positions; the mover is moved in place.
  CollisionStatus CheckForCollisionAndReact(const engine::Vector3& moverHeadPosition, engine::Vector3& moverPosition,
                                            float moverRadius);
  // The capsule's side: the world mover is set from the local sphere position pushed off the axis.
  CollisionStatus CheckForCylinderCollisionAndReact(const engine::Vector3& localHeadPosition,
                                                    engine::Vector3& worldMoverPosition, float localMoverRadius,
                                                    const engine::Vector3& localSpherePosition) const;
  void CacheTransform();

  // --- line-segment tests -------------------------------------------------------------------
  bool IntersectsLineSegment(const engine::Vector3& pointA, const engine::Vector3& pointB, float segmentRadius) const;
  static bool ComputeCylinderIntersection(const engine::Vector3& localFixedPoint,
                                          const engine::Vector3& localMovingPoint, float combinedRadius,
                                          engine::Vector3& intersectionPoint);
  bool ContainsPointLocal(const engine::Vector3& point, float combinedRadius) const;
  engine::Vector3 GetEndCapOriginInWorldSpace() const;
  static bool ComputeContactPoint(const engine::Vector3& localHeadPoint, const engine::Vector3& localTailPoint,
                                  float combinedRadius, ContactPoint& contactPoint);
  static bool FindTangentPoint(const engine::Transform& transform, const engine::Vector3& localSphereOrigin,
                               float localSphereRadius, const engine::Vector3& worldFixedPoint,
                               const engine::Vector3& worldMovingPoint, float worldSegmentRadius,
                               engine::Vector3& tangentPoint);

  static void DescribeFields(auto& f) {
    f.Field("radius", &SpringCapsuleCollider::radius);
    f.Field("height", &SpringCapsuleCollider::height);
    f.Field("linkedRenderer", &SpringCapsuleCollider::linkedRenderer);
  }

 protected:
  void Update() override { needToCacheTransform = true; }
};

}  // namespace Corvel
