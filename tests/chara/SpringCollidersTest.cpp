/*
 * Checks how the colliders answer a spring bone: a collision check takes the head, the tail by
 * reference and the tip radius, returns a status, and rewrites the tail when it has to move. The
 * expected numbers lean on the colliders' default sizes, such as a radius of 0.1 for sphere and
 * capsule, which with a 0.05 tip gives a contact distance of 0.15. Checks are called directly, and
 * Step() comes in where a value is refreshed by the frame: the capsule's cached pose, the
 * expanding radius and the squeezed scale. Changing a default size breaks many of these cases at
 * once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/dynamics/ExpandingCollider.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "chara/dynamics/SqueezeBone.h"
#include "engine/SceneObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/chara/SpringTestRig.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::ExpandingCollider;
using Corvel::SpringCapsuleCollider;
using Corvel::SpringPanelCollider;
using Corvel::SpringSphereCollider;
using Corvel::SqueezeBone;
using engine::SceneObject;
using engine::Vector3;
using Status = Corvel::SpringBone::CollisionStatus;

class SpringCollidersTest : public engine::testing::EngineTest {
 protected:
  // Each call makes its own object, so a test can hold several colliders that don't share a
  // transform. The position is set before the component is added, so the collider already stands
  // in its final place when it is created.
  template <class T>
  static T* Collider(const Vector3& position = Vector3::zero) {
    SceneObject* object = SceneObject::Create("collider");
    object->GetTransform()->SetPosition(position);
    return object->AddComponent<T>();
  }
  // The renderer sits on an object of its own, so disabling it leaves the collider and its object
  // enabled; a collider that stops reacting can only do so through its link.
  static engine::SkinnedMeshRenderer* DisabledRenderer() {
    auto* renderer = SceneObject::Create("mesh")->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetEnabled(false);
    return renderer;
  }
};

TEST_F(SpringCollidersTest, SphereTouchingIsNoCollisionAndJustInsideIsPushedOut) {
  auto* atOrigin = Collider<SpringSphereCollider>();
  Vector3 tail(0.15F, 0, 0);
  EXPECT_EQ(atOrigin->CheckForCollisionAndReact(Vector3(0, 0.3F, 0), tail, 0.05F), Status::NoCollision);
  EXPECT_EQ(tail, Vector3(0.15F, 0, 0));

  // Away from the origin, a mix-up between world and sphere-relative coordinates would show; at
  // the origin the two are the same.
  const Vector3 centre(1, 2, 3);
  auto* sphere = Collider<SpringSphereCollider>(centre);
  const Vector3 head = centre + Vector3(0, 0.3F, 0);
  tail = centre + Vector3(0.149F, 0, 0);
  const float length = (tail - head).Magnitude();
  // The tip radius goes in as -0.05, yet the tail must still end 0.15 from the centre, so only its
  // size counts. Two conditions fix the result: the tail lies on the inflated surface, and it
  // keeps its old distance from the head, because the bone swings and does not stretch.
  EXPECT_EQ(sphere->CheckForCollisionAndReact(head, tail, -0.05F), Status::TailCollision);
  EXPECT_NEAR((tail - centre).Magnitude(), 0.15F, 1e-5F);
  EXPECT_NEAR((tail - head).Magnitude(), length, 1e-5F);
}

TEST_F(SpringCollidersTest, HeadInsideTheSphereThrowsTheTailRadially) {
  auto* sphere = Collider<SpringSphereCollider>();
  Vector3 tail(0.12F, 0.0F, 0);
  // With the head inside, the tail goes straight out from the centre, from 0.12 to 0.15 along +x.
  // The bone length is not kept here: head to tail grows from 0.07 to 0.10.
  EXPECT_EQ(sphere->CheckForCollisionAndReact(Vector3(0.05F, 0, 0), tail, 0.05F), Status::HeadIsEmbedded);
  EXPECT_EQ(tail, Vector3(0.15F, 0, 0));
}

TEST_F(SpringCollidersTest, SpheresThatDoNotMeetGiveATipThatIsNotANumber) {
  // The bone is 0.01 long and its head is 0.12 from the centre, so the tail reaches 0.13 at most
  // while the inflated surface lies at 0.15. The head is already outside the bare radius of 0.1,
  // which is why the status is not HeadIsEmbedded.
  Vector3 tail(0.13F, 0, 0);
  // A short bone whose head lies inside the inflated sphere cannot reach its surface.
  EXPECT_EQ(SpringSphereCollider::CheckForCollisionAndReact(Vector3(0.12F, 0, 0), tail, 0.05F, Vector3::zero, 0.1F),
            Status::TailCollision);
  // NaN compares unequal to everything, itself included, so this has to ask isnan instead of using
  // EXPECT_EQ. The status is the same as for a successful swing, so it does not tell the two
  // outcomes apart.
  EXPECT_TRUE(std::isnan(tail.x) || std::isnan(tail.y) || std::isnan(tail.z));
}

TEST_F(SpringCollidersTest, LinkedRenderersSwitchOffCapsulesAndPanelsButNotSpheres) {
  auto* sphere = Collider<SpringSphereCollider>();
  auto* capsule = Collider<SpringCapsuleCollider>();
  auto* panel = Collider<SpringPanelCollider>();
  // All three share one disabled renderer, so the difference in the results comes from the
  // collider types alone.
  sphere->linkedRenderer = capsule->linkedRenderer = panel->linkedRenderer = DisabledRenderer();
  Vector3 tail(0.05F, 0.01F, 0);
  EXPECT_EQ(capsule->CheckForCollisionAndReact(Vector3(0.3F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
  EXPECT_EQ(panel->CheckForCollisionAndReact(Vector3(0, 0, 0.2F), 0.2F, tail, 0.05F), Status::NoCollision);
  // The sphere goes last because it is the one expected to rewrite the tail, which the other two
  // checks need at its starting point.
  EXPECT_NE(sphere->CheckForCollisionAndReact(Vector3(0.3F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
}

TEST_F(SpringCollidersTest, CapsuleWithoutRadiusNeverCollides) {
  auto* capsule = Collider<SpringCapsuleCollider>();
  // Tiny but not zero, to show that the cut-off is a small threshold. The tail lies on the axis,
  // so the 0.05 tip alone would otherwise be enough for a hit.
  capsule->radius = 0.0001F;
  Vector3 tail(0, 0.2F, 0);
  EXPECT_EQ(capsule->CheckForCollisionAndReact(Vector3(0.3F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
}

TEST_F(SpringCollidersTest, CapsuleEndsAreCapsAndItsSideIsTheCylinder) {
  struct Case {
    Vector3 head, tail;
    Status status;
  };
  // A head near the axis tells the cylinder (embedded) from an end cap (swung tail).
  const Case cases[] = {
      {{0.05F, 0.2F, 0}, {0.12F, 0, 0}, Status::TailCollision},       // y exactly 0: bottom cap
      {{0.05F, 0.2F, 0}, {0.12F, 0.4F, 0}, Status::TailCollision},    // y exactly height: top cap
      {{0.05F, 0.2F, 0}, {0.12F, 0.01F, 0}, Status::HeadIsEmbedded},  // beside the axis
      {{0.05F, 1.0F, 0}, {0.12F, 0.2F, 0}, Status::HeadIsEmbedded},   // head above the capsule still counts
      {{0.5F, 0.2F, 0}, {0.12F, 0.2F, 0}, Status::TailCollision},
      {{0.5F, 0.2F, 0}, {0.16F, 0.2F, 0}, Status::NoCollision},
  };
  // The default capsule runs from y 0 to 0.4 along its axis, and the tail's y picks the region. In
  // the first two rows the head is about 0.206 from the cap's centre, so it is outside the cap,
  // although it is only 0.05 from the axis. In the third row the same head is tested against the
  // axis and counts as embedded.
  auto* capsule = Collider<SpringCapsuleCollider>();
  for (const Case& c : cases) {
    Vector3 tail = c.tail;
    EXPECT_EQ(capsule->CheckForCollisionAndReact(c.head, tail, 0.05F), c.status) << c.tail;
    // An embedded head sends the tail straight out from the axis: x goes from 0.12 to 0.15 and y
    // stays, which also shows that the bone length is not kept.
    if (c.status == Status::HeadIsEmbedded) EXPECT_EQ(tail, Vector3(0.15F, c.tail.y, 0));
  }
}

TEST_F(SpringCollidersTest, CapsuleRefreshesItsCachedPoseOncePerFrame) {
  auto* capsule = Collider<SpringCapsuleCollider>();
  Step();
  Vector3 tail(0.12F, 0.2F, 0);
  EXPECT_NE(capsule->CheckForCollisionAndReact(Vector3(0.5F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
  // The move is not seen until the next frame, so the second check still collides with the old
  // pose at the origin. Code that moves a capsule in mid-frame has to expect this delay.
  capsule->GetTransform()->SetPosition(Vector3(5, 0, 0));
  // The first hit has rewritten the tail, so it must be put back; otherwise the later checks would
  // start from a point already pushed to the surface.
  tail = Vector3(0.12F, 0.2F, 0);
  EXPECT_NE(capsule->CheckForCollisionAndReact(Vector3(0.5F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
  Step();
  tail = Vector3(0.12F, 0.2F, 0);
  EXPECT_EQ(capsule->CheckForCollisionAndReact(Vector3(0.5F, 0.2F, 0), tail, 0.05F), Status::NoCollision);
}

TEST_F(SpringCollidersTest, CapsuleScalesTheTipRadius) {
  auto* capsule = Collider<SpringCapsuleCollider>();
  capsule->GetTransform()->SetLocalScale(Vector3(0.5F, 0.5F, 0.5F));
  // Locally the tip radius doubles to 0.1: local reach 0.2, world 0.1.
  Vector3 tail(0.09F, 0.1F, 0);
  // In local space the tail is at x 0.18, inside the reach of 0.2. With an unscaled tip radius the
  // reach would be 0.15 locally, or 0.075 in the world, and a tail at 0.09 would be left alone.
  EXPECT_EQ(capsule->CheckForCollisionAndReact(Vector3(0.5F, 0.1F, 0), tail, 0.05F), Status::TailCollision);
  EXPECT_NEAR(tail.x, 0.1F, 1e-5F);
}

TEST_F(SpringCollidersTest, AlignedPlaneSwingsTheTailOntoThePlane) {
  Vector3 tail(0.1F, -0.05F, 0);
  EXPECT_EQ(SpringPanelCollider::CheckForCollisionWithAlignedPlaneAndReact(Vector3(0, 0.1F, 0), 0.2F, tail, 0.05F,
                                                                             SpringPanelCollider::Axis::Y),
            Status::TailCollision);
  // The tail is lifted to one tip radius above the plane, y = 0.05. The head is at 0.1, so the
  // bone drops 0.05 and its length of 0.2 leaves sqrt(0.04 - 0.0025) = 0.1936 sideways, in the
  // direction the tail already had. The length comes from the argument, not from the given points,
  // which are only about 0.18 apart.
  EXPECT_NEAR(tail.x, std::sqrt(0.04F - 0.0025F), 1e-5F);
  EXPECT_NEAR(tail.x, 0.1936F, 1e-4F);
  EXPECT_NEAR(tail.y, 0.05F, 1e-6F);
  EXPECT_NEAR(tail.z, 0, 1e-6F);
}

TEST_F(SpringCollidersTest, AlignedPlaneStandsABuriedBoneUp) {
  Vector3 tail(0.1F, -0.3F, 0.1F);
  EXPECT_EQ(SpringPanelCollider::CheckForCollisionWithAlignedPlaneAndReact(Vector3(0.2F, -0.2F, 0.3F), 0.2F, tail,
                                                                             0.05F, SpringPanelCollider::Axis::Y),
            Status::HeadIsEmbedded);
  // The tail is set one bone length above the head along the axis: -0.2 + 0.2 = 0. Its x and z are
  // taken from the head, and its own old position has no say.
  EXPECT_EQ(tail, Vector3(0.2F, 0, 0.3F));
}

TEST_F(SpringCollidersTest, AlignedPlaneLeavesTailsOnTheFreeSide) {
  for (auto axis : {SpringPanelCollider::Axis::X, SpringPanelCollider::Axis::Y, SpringPanelCollider::Axis::Z}) {
    // Each coordinate equals the tip radius, so the tail just touches the plane on whichever axis
    // is tested, and touching counts as free.
    Vector3 tail(0.05F, 0.05F, 0.05F);
    EXPECT_EQ(SpringPanelCollider::CheckForCollisionWithAlignedPlaneAndReact(Vector3(0.1F, 0.1F, 0.1F), 0.2F, tail,
                                                                               0.05F, axis),
              Status::NoCollision);
    EXPECT_EQ(tail, Vector3(0.05F, 0.05F, 0.05F));
  }
}

TEST_F(SpringCollidersTest, PanelBlocksOnlyOverItsInflatedRectangle) {
  auto* panel = Collider<SpringPanelCollider>();
  const Vector3 head(0.5F, 0, 0.3F);  // not over the panel
  // Only the tail's place decides whether the panel blocks. The inflated edge lies between x 0.17
  // and 0.175, so this tail is caught and lifted to z 0.05, while the next one, equally far behind
  // the plane, slips past.
  Vector3 tail(0.17F, 0, -0.01F);
  EXPECT_EQ(panel->CheckForCollisionAndReact(head, 0.4F, tail, 0.05F), Status::TailCollision);
  EXPECT_NEAR(tail.z, 0.05F, 1e-5F);
  tail = Vector3(0.175F, 0, -0.01F);
  EXPECT_EQ(panel->CheckForCollisionAndReact(head, 0.4F, tail, 0.05F), Status::NoCollision);
  tail = Vector3(0, 0, 0.1F);  // in front
  EXPECT_EQ(panel->CheckForCollisionAndReact(head, 0.4F, tail, 0.05F), Status::NoCollision);
  EXPECT_EQ(panel->GetPlaneNormal(), Vector3::forward);
}

TEST_F(SpringCollidersTest, ExpandingColliderWidensWithTheBend) {
  SceneObject* joint = SceneObject::Create("elbow");
  auto* sphere = joint->AddComponent<SpringSphereCollider>();
  auto* capsule = joint->AddComponent<SpringCapsuleCollider>();
  auto* expanding = joint->AddComponent<ExpandingCollider>();
  SceneObject* a = chara_testing::Child(joint, "a", Vector3::zero);
  SceneObject* b = chara_testing::Child(joint, "b", Vector3(0, 1, 0));
  SceneObject* c = chara_testing::Child(joint, "c", Vector3(0, 0, 0));
  SceneObject* d = chara_testing::Child(joint, "d", Vector3(0, 1, 0));
  expanding->upperEndPoint1 = a->GetTransform();
  expanding->upperEndPoint2 = b->GetTransform();
  // Both segments start at the joint, so equal directions mean a fully folded joint and opposite
  // ones a straight joint.
  expanding->lowerSegments = {{c->GetTransform(), d->GetTransform()}};
  expanding->minRadius = 0.1F;
  expanding->maxRadius = 0.5F;
  struct Case {
    Vector3 lowerEnd;
    float radius;
  };
  // Folded gives the maximum and straight the minimum. A right angle adds only 0.0125 to 0.1
  // instead of half the range, so the radius grows mostly near the fold.
  const Case cases[] = {{{0, 1, 0}, 0.5F}, {{0, -1, 0}, 0.1F}, {{1, 0, 0}, 0.1F + 0.4F * 0.03125F}};
  for (const Case& k : cases) {
    d->GetTransform()->SetLocalPosition(k.lowerEnd);
    Step();
    EXPECT_NEAR(sphere->radius, k.radius, 1e-6F) << k.lowerEnd;
    EXPECT_NEAR(capsule->radius, k.radius, 1e-6F) << k.lowerEnd;
  }
  expanding->lowerSegments.clear();
  // Without lower segments there is no bend to measure, and the minimum radius is the answer.
  EXPECT_EQ(expanding->ComputeRadius(), 0.1F);
}

TEST_F(SpringCollidersTest, SqueezeBoneReachesItsEndScaleAtTheEndDot) {
  SceneObject* pivot = SceneObject::Create("pivot");
  SceneObject* source = SceneObject::Create("source");
  SceneObject* child = chara_testing::Child(source, "child", Vector3(0, 1, 0));
  SceneObject* squeezed = SceneObject::Create("squeezed");
  // Set before the component is added, as this is the scale the squeeze starts from.
  squeezed->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  auto* squeeze = squeezed->AddComponent<SqueezeBone>();
  squeeze->endScale = Vector3(1, 3, 1);
  squeeze->sourceBones = {{pivot->GetTransform(), source->GetTransform(), 0, 0.2F}};
  struct Case {
    float dot;
    Vector3 scale;
  };
  // The range runs from dot 0 to 0.2, so 0.1 is half-way: 2 to 1 gives 1.5 and 2 to 3 gives 2.5.
  // Past the end, at 0.6, the scale stays at the end value.
  const Case cases[] = {{0, {2, 2, 2}}, {0.1F, {1.5F, 2.5F, 1.5F}}, {0.2F, {1, 3, 1}}, {0.6F, {1, 3, 1}}};
  for (const Case& c : cases) {
    // The child is kept at unit distance with the wanted dot as its x, for example (0.6, 0.8, 0),
    // so no other part of its pose changes the result.
    child->GetTransform()->SetLocalPosition(Vector3(c.dot, std::sqrt(1 - c.dot * c.dot), 0));
    Step();
    EXPECT_EQ(squeezed->GetTransform()->LocalScale(), c.scale) << c.dot;
  }
}

}  // namespace
