#pragma once
// A sphere that keeps spring-bone tips out, and the sphere response the capsule's end caps
// share. Also offers thick line-segment tests for tools.
#include "chara/dynamics/Circle3.h"
#include "chara/dynamics/SpringBone.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

class SpringSphereCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringSphereCollider";
  using CollisionStatus = SpringBone::CollisionStatus;

  float radius = 0.1F;
  // Stored for the set-up files; the sphere collides whatever the renderer's state.
  engine::Ref<engine::SkinnedMeshRenderer> linkedRenderer;

  // World positions; the tail is moved in place.
  CollisionStatus CheckForCollisionAndReact(const engine::Vector3& headPosition, engine::Vector3& tailPosition,
                                            float tailRadius) const;
  // Local positions of one frame; the tail is moved in place.
  static CollisionStatus CheckForCollisionAndReact(const engine::Vector3& localHeadPosition,
                                                   engine::Vector3& localTailPosition, float localTailRadius,
                                                   const engine::Vector3& sphereLocalOrigin, float sphereRadius);
  // The circle where two sphere surfaces meet; false when the centres coincide.
  static bool ComputeIntersection(const engine::Vector3& originA, float radiusA, const engine::Vector3& originB,
                                  float radiusB, Circle3& intersection);
  // The point of the circle nearest to the tail.
  static engine::Vector3 ComputeNewTailPosition(const Circle3& intersection, const engine::Vector3& tailPosition);
  bool Contains(const engine::Vector3& worldPosition) const;

  // --- line-segment tests -------------------------------------------------------------------
  static bool FindLineSegmentIntersection(const engine::Vector2& circleOrigin, float combinedRadius,
                                          const engine::Vector2& pointA, const engine::Vector2& pointB, float& t1,
                                          float& t2);
  static bool FindLineSegmentIntersection(const engine::Transform& transform, const engine::Vector3& localSphereOrigin,
                                          float localSphereRadius, const engine::Vector3& worldPointA,
                                          const engine::Vector3& worldPointB, float worldRadius, float& t1, float& t2);
  static bool IntersectsLineSegment(const engine::Transform& transform, const engine::Vector3& localSphereOrigin,
                                    float localSphereRadius, const engine::Vector3& worldPointA,
                                    const engine::Vector3& worldPointB, float worldRadius);
  bool IntersectsLineSegment(const engine::Vector3& worldPointA, const engine::Vector3& worldPointB,
                             float worldRadius) const;
  static bool FindTangentPoint(const engine::Transform& transform, const engine::Vector3& localSphereOrigin,
                               float localSphereRadius, const engine::Vector3& worldFixedPoint,
                               const engine::Vector3& worldMovingPoint, float worldSegmentRadius,
                               engine::Vector3& tangentPoint);
  CollisionStatus CheckForLineSegmentCollisionAndReact(const engine::Vector3& fixedPosition,
                                                       engine::Vector3& moverPosition, float lineSegmentRadius) const;

  static void DescribeFields(auto& f) {
    f.Field("radius", &SpringSphereCollider::radius);
    f.Field("linkedRenderer", &SpringSphereCollider::linkedRenderer);
  }
};

}  // namespace Corvel
