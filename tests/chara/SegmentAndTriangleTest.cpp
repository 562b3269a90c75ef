/*
 * Checks the collision geometry of the sphere, capsule and triangle colliders against numbers
 * worked out by hand. Static helpers get their geometry as arguments, while the member tests place
 * a collider on a scene object and let its transform give the position. The reacting calls take a
 * fixed head and a tail passed by reference, which they may move, and report whether they did
 * something. Tests that reuse the tail therefore set it again or count on a refused call leaving
 * it alone.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringDynamicTriangleCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "tests/chara/SpringTestRig.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::SpringCapsuleCollider;
using Corvel::SpringDynamicTriangleCollider;
using Corvel::SpringSphereCollider;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Status = Corvel::SpringBone::CollisionStatus;
using Triangle = SpringDynamicTriangleCollider::Triangle;

class SegmentAndTriangleTest : public engine::testing::EngineTest {
 protected:
  // Each call makes a new object, so a collider starts with its component defaults. The sphere and
  // capsule intersection cases depend on those default sizes.
  template <class T>
  static T* Collider(const Vector3& position = Vector3::zero) {
    SceneObject* object = SceneObject::Create("collider");
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
  }
};

TEST_F(SegmentAndTriangleTest, SphereSegmentIntersection) {
  float t1 = 0;
  float t2 = 0;
  // The results are fractions of the segment. It is 4 long and starts at x = -2, so the unit
  // circle is crossed at x = -1, (-1 + 2) / 4 = 0.25, and at x = 1, 3 / 4 = 0.75.
  ASSERT_TRUE(SpringSphereCollider::FindLineSegmentIntersection(Vector2(0, 0), 1, Vector2(-2, 0), Vector2(2, 0), t1, t2));
  EXPECT_NEAR(t1, 0.25F, 1e-6F);
  EXPECT_NEAR(t2, 0.75F, 1e-6F);

  auto* sphere = Collider<SpringSphereCollider>(Vector3(3, 0, 0));
  // In the first case the sphere begins at x = 2.85, which is 1.85 / 1.5 or about 1.23 along the
  // segment and so past its end. In the last, the line runs 0.2 from the centre and misses the
  // 0.15 radius altogether.
  struct Case {
    Vector3 a, b;
    bool intersects;
  };
  // Inflated radius 0.15 about (3, 0, 0).
  const Case cases[] = {
      {{1, 0, 0}, {2.5F, 0, 0}, false},  // ends before the sphere: t1 > 1
      {{3, 0, 0}, {4, 0, 0}, true},      // starts inside: t1 < 0 <= t2
      {{2, 0, 0}, {4, 0, 0}, true},
      {{3.5F, 0, 0}, {4, 0, 0}, false},  // already past it
      {{2, 0.2F, 0}, {4, 0.2F, 0}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(sphere->IntersectsLineSegment(c.a, c.b, -0.05F), c.intersects) << c.a << c.b;
}

TEST_F(SegmentAndTriangleTest, TangentPointSeenFromTheFixedEnd) {
  auto* sphere = Collider<SpringSphereCollider>();
  Vector3 tangent;
  // The two radii add up to 1 and the fixed end is 2 from the centre, so the tangent touches at x
  // = 1 / 2 and y = sqrt(1 - 0.25) = 0.866. The other end of the segment picks the side: above
  // gives the positive y, below the negative.
  ASSERT_TRUE(SpringSphereCollider::FindTangentPoint(*sphere->GetTransform(), Vector3::zero, 0.5F, Vector3(2, 0, 0),
                                                     Vector3(2, 1, 0), 0.5F, tangent));
  EXPECT_EQ(tangent, Vector3(0.5F, 0.8660254F, 0));
  ASSERT_TRUE(SpringCapsuleCollider::FindTangentPoint(*sphere->GetTransform(), Vector3::zero, 0.5F, Vector3(2, 0, 0),
                                                      Vector3(2, -1, 0), 0.5F, tangent));
  EXPECT_EQ(tangent, Vector3(0.5F, -0.8660254F, 0));
  // The fixed end is exactly 1 from the centre, on the inflated surface, and that already counts
  // as having no tangent.
  EXPECT_FALSE(SpringSphereCollider::FindTangentPoint(*sphere->GetTransform(), Vector3::zero, 0.5F, Vector3(1, 0, 0),
                                                      Vector3(2, 1, 0), 0.5F, tangent));
}

TEST_F(SegmentAndTriangleTest, SegmentTurnsAboutItsFixedEndUntilItGrazesTheSphere) {
  auto* sphere = Collider<SpringSphereCollider>();
  sphere->radius = 0.5F;
  Vector3 mover(-1, 0.2F, 0);
  EXPECT_EQ(sphere->CheckForLineSegmentCollisionAndReact(Vector3(2, 0, 0), mover, 0.5F), Status::TailCollision);
  // Turning must keep the segment's length: from (2, 0, 0) to (-1, 0.2, 0) that is sqrt(9 + 0.04).
  EXPECT_NEAR((mover - Vector3(2, 0, 0)).Magnitude(), std::sqrt(9.04F), 1e-4F);
  // The turned segment's line passes the centre at the inflated radius.
  const Vector3 along = (mover - Vector3(2, 0, 0)).Normalized();
  // The cross product of a unit direction with the vector from head to centre gives the centre's
  // distance from the line, here 0.5 + 0.5.
  EXPECT_NEAR(Vector3::Cross(along, Vector3(-2, 0, 0)).Magnitude(), 1, 1e-4F);

  mover = Vector3(-1, 0, 0);
  // The head is 0.5 from the centre, inside the inflated radius of 1, so no turn about it could
  // free the segment.
  EXPECT_EQ(sphere->CheckForLineSegmentCollisionAndReact(Vector3(0.5F, 0, 0), mover, 0.5F), Status::HeadIsEmbedded);
  mover = Vector3(2, 3, 0);
  EXPECT_EQ(sphere->CheckForLineSegmentCollisionAndReact(Vector3(2, 0, 0), mover, 0.5F), Status::NoCollision);
  EXPECT_EQ(mover, Vector3(2, 3, 0));
}

TEST_F(SegmentAndTriangleTest, CapsuleSegmentTests) {
  auto* capsule = Collider<SpringCapsuleCollider>();
  struct Case {
    Vector3 a, b;
    bool intersects;
  };
  // The axis runs upwards from the object's position, so the second segment passes below the axis
  // and meets the bottom cap.
  const Case cases[] = {
      {{-1, 0.2F, 0}, {1, 0.2F, 0}, true},     // across the side
      {{-1, -0.05F, 0}, {1, -0.05F, 0}, true},  // through the bottom cap
      {{-1, 0.62F, 0}, {1, 0.62F, 0}, false},   // above the top cap
      {{-1, 0.2F, 0}, {-0.5F, 0.2F, 0}, false}, // stops short
  };
  for (const Case& c : cases) EXPECT_EQ(capsule->IntersectsLineSegment(c.a, c.b, 0.05F), c.intersects) << c.a << c.b;

  Vector3 hit;
  // Of the two crossings, the one nearer the start is returned, at x = -0.15. The next call starts
  // beyond the cylinder and moves away, so a crossing behind the start does not count.
  ASSERT_TRUE(SpringCapsuleCollider::ComputeCylinderIntersection(Vector3(-1, 0.2F, 0), Vector3(1, 0.2F, 0), 0.15F, hit));
  EXPECT_EQ(hit, Vector3(-0.15F, 0.2F, 0));
  EXPECT_FALSE(SpringCapsuleCollider::ComputeCylinderIntersection(Vector3(1, 0, 0), Vector3(2, 0, 0), 0.15F, hit));
  // Height is not looked at, hence y = 5 passes. Only the distance from the axis matters: 0.1 and
  // 0.1 give 0.141, under 0.15, while 0.11 and 0.11 give 0.156.
  EXPECT_TRUE(capsule->ContainsPointLocal(Vector3(0.1F, 5, 0.1F), 0.15F));
  EXPECT_FALSE(capsule->ContainsPointLocal(Vector3(0.11F, 0, 0.11F), 0.15F));
  capsule->GetTransform()->SetPosition(Vector3(1, 1, 1));
  EXPECT_EQ(capsule->GetEndCapOriginInWorldSpace(), Vector3(1, 1.4F, 1));
}

TEST_F(SegmentAndTriangleTest, ContactPointOfAHeadBesideTheAxis) {
  SpringCapsuleCollider::ContactPoint contact;
  // A head on the axis has no sideways direction to take a normal from, so no contact is reported.
  EXPECT_FALSE(SpringCapsuleCollider::ComputeContactPoint(Vector3(0, 1, 0), Vector3(1, 1, 0), 1, contact));
  ASSERT_TRUE(SpringCapsuleCollider::ComputeContactPoint(Vector3(1, 0, 0), Vector3(1, 1, 0), 1, contact));
  EXPECT_EQ(contact.position, Vector3(1, 1, 0));
  EXPECT_EQ(contact.normal, Vector3(1, 0, 0));
}

TEST_F(SegmentAndTriangleTest, SphereAgainstTriangle) {
  const Triangle triangle(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
  EXPECT_EQ(triangle.GetNormal(), Vector3(0, 0, 1));
  struct Case {
    Vector3 centre;
    float radius;
    bool intersects;
  };
  // The misses in the plane itself matter most, since a distance test against the plane alone
  // would accept them. The long edge lies on x + y = 1, so (0.8, 0.8) is 0.6 / sqrt(2) = 0.42
  // away, and the edge on the x axis is 0.3 away, between the radii 0.2 and 0.31.
  const Case cases[] = {
      {{0.25F, 0.25F, 0}, 0.01F, true},       // centre inside the triangle
      {{0.25F, 0.25F, 0.5F}, 0.4F, false},    // farther from the plane than its radius
      {{0.25F, 0.25F, 0.5F}, 0.5F, true},     // touching counts
      {{-0.5F, -0.5F, 0}, 0.1F, false},       // beyond a corner
      {{0.5F, -0.3F, 0}, 0.2F, false},        // beyond an edge
      {{0.5F, -0.3F, 0}, 0.31F, true},
      {{0.8F, 0.8F, 0}, 0.1F, false},         // beyond the long edge
  };
  for (const Case& c : cases)
    EXPECT_EQ(triangle.CheckSphereIntersection(c.centre, c.radius), c.intersects) << c.centre << " r " << c.radius;
}

TEST_F(SegmentAndTriangleTest, TriangleColliderPushesATipBackToTheHeadsSide) {
  auto* triangle = Collider<SpringDynamicTriangleCollider>();
  Vector3 mover(0.3F, 0.3F, 0.1F);
  // Without both attach nodes there is no triangle. The refused call must leave the tail alone,
  // because the same value is used again once the nodes are set.
  EXPECT_FALSE(triangle->CheckForCollisionAndReact(Vector3(0.3F, 0.3F, -0.5F), mover, 0.05F, 0.6F));  // no nodes

  triangle->attachNode1 = chara_testing::Child(triangle->GetSceneObject(), "b", Vector3(1, 0, 0))->GetTransform();
  triangle->attachNode2 = chara_testing::Child(triangle->GetSceneObject(), "c", Vector3(0, 1, 0))->GetTransform();
  EXPECT_TRUE(triangle->CheckForCollisionAndReact(Vector3(0.3F, 0.3F, -0.5F), mover, 0.05F, 0.6F));
  // The tail had crossed to z = 0.1 and is brought back to the head's side. It stops 0.15 before
  // the plane although 0.05 was passed in, so the collider adds 0.1 of its own.
  EXPECT_EQ(mover, Vector3(0.3F, 0.3F, -0.15F));

  // At 0.3 from the plane the tail is clear of that 0.15.
  mover = Vector3(0.3F, 0.3F, -0.3F);
  EXPECT_FALSE(triangle->CheckForCollisionAndReact(Vector3(0.3F, 0.3F, -0.5F), mover, 0.05F, 0.2F));
  EXPECT_EQ(mover, Vector3(0.3F, 0.3F, -0.3F));
}

TEST_F(SegmentAndTriangleTest, PushOutLiftsTheTailAlongTheNormal) {
  const Triangle triangle(Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0));
  // The tail crossed the plane slanting; it is lifted straight back to r before the plane.
  const Vector3 head(0.3F, 0.3F, -0.5F);
  const Vector3 moved = SpringDynamicTriangleCollider::PushSphereOutOfTriangle(triangle, head, Vector3(0.6F, 0.3F, 0.1F),
                                                                               0.15F, 0.6F);
  // The tail keeps its x and y, so the bone's length is not restored: the result is about 0.46
  // from the head although 0.6 was passed.
  EXPECT_EQ(moved, Vector3(0.6F, 0.3F, -0.15F));
  // A tail moving away from the plane is left alone.
  EXPECT_EQ(SpringDynamicTriangleCollider::PushSphereOutOfTriangle(triangle, head, Vector3(0.3F, 0.3F, -0.9F), 0.15F, 0.6F),
            Vector3(0.3F, 0.3F, -0.9F));
}

}  // namespace
