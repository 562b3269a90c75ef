/*
 * Checks the geometry behind the springs and the bones that spread an arm's twist. The Circle3
 * tests are pure arithmetic and need no world, while the others build small transform hierarchies
 * and so run inside an engine fixture. The upper arm code is static and is called directly on a
 * filled-in bone set; the wrist controller is a component that takes its rest poses in the first
 * frame, which its fixture runs before the test body starts.
 */
#include <gtest/gtest.h>

#include "chara/dynamics/Basis3.h"
#include "chara/dynamics/Circle3.h"
#include "chara/dynamics/UpperArmTwistBones.h"
#include "chara/dynamics/WristTwistController.h"
#include "engine/SceneObject.h"
#include "tests/chara/SpringTestRig.h"
#include "tests/support/EngineTest.h"

namespace {

using Corvel::Basis3;
using Corvel::Circle3;
using Corvel::UpperArmTwistBones;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

TEST(Circle3Test, TangentPointsOfAPointTwiceTheRadiusAway) {
  Vector2 ta;
  Vector2 tb;
  // With the circle at the origin and the point at (2, 0), the tangent points have x = r * r / d =
  // 0.5 and y = +-sqrt(1 - 0.25) = 0.866. The first output gets the positive y, and callers that
  // tell the two apart depend on that order.
  ASSERT_TRUE(Circle3::FindCircleTangentPoints(2, 1, ta, tb));
  EXPECT_NEAR(ta.x, 0.5F, 1e-5F);
  EXPECT_NEAR(ta.y, 0.8660254F, 1e-5F);
  EXPECT_NEAR(tb.x, 0.5F, 1e-5F);
  EXPECT_NEAR(tb.y, -0.8660254F, 1e-5F);
}

TEST(Circle3Test, NoTangentsFromOnOrInsideTheCircle) {
  Vector2 ta(7, 7);
  Vector2 tb(7, 7);
  // A point on the circle, with distance equal to radius, is refused just like one inside it, so
  // true means two distinct tangent points.
  EXPECT_FALSE(Circle3::FindCircleTangentPoints(1, 1, ta, tb));
  EXPECT_FALSE(Circle3::FindCircleTangentPoints(0.5F, 1, ta, tb));
}

TEST(Circle3Test, SegmentCircleParameters) {
  struct Case {
    Vector2 a, b;
    bool hits;
    float t1, t2;
  };
  // The parameters are fractions of the way from a to b. From -2 to 2 the circle is crossed at x
  // -1 and 1, so t is 1/4 and 3/4. From 3 to 5 the same crossings lie behind the start: (-1 - 3) /
  // 2 = -2 and (1 - 3) / 2 = -1. A caller that wants only hits within the segment has to check for
  // 0 to 1 itself.
  const Case cases[] = {
      {{-2, 0}, {2, 0}, true, 0.25F, 0.75F},
      {{2, 0}, {-2, 0}, true, 0.25F, 0.75F},  // ordered t1 <= t2 whatever the direction
      {{3, 0}, {5, 0}, true, -2.0F, -1.0F},   // the line, not only the segment
      {{-2, 2}, {2, 2}, false, 0, 0},
  };
  for (const Case& c : cases) {
    // The start value of 9 shows that a miss writes to the outputs too and sets both to 0.
    float t1 = 9;
    float t2 = 9;
    EXPECT_EQ(Circle3::FindLineSegmentIntersection({0, 0}, 1, c.a, c.b, t1, t2), c.hits) << c.a.x << "," << c.a.y;
    EXPECT_NEAR(t1, c.t1, 1e-5F);
    EXPECT_NEAR(t2, c.t2, 1e-5F);
  }
}

class TwistGeometryTest : public engine::testing::EngineTest {};

TEST_F(TwistGeometryTest, BasisFollowsATransformsAxes) {
  SceneObject* object = SceneObject::Create("frame");
  // A quarter turn about y takes right to -z and forward to +x, so swapped axes or a wrong sign
  // would show.
  object->GetTransform()->SetRotation(Quaternion::Euler(0, 90, 0));
  const Basis3 world(*object->GetTransform());
  EXPECT_EQ(world.right, Vector3(0, 0, -1));
  EXPECT_EQ(world.forward, Vector3(1, 0, 0));
  // The axes have different lengths, 2, 3 and 4, so the comparison below holds only if Normalize()
  // brings each of them back to length 1.
  Basis3 carried = Basis3(Vector3(2, 0, 0), Vector3(0, 3, 0), Vector3(0, 0, 4)).Transform(*object->GetTransform());
  carried.Normalize();
  EXPECT_EQ(carried.right, world.right);
  EXPECT_EQ(carried.up, world.up);
  EXPECT_EQ(carried.forward, world.forward);
}

TEST_F(TwistGeometryTest, TwistBoneLandsOnTheArmLineAtItsDistance) {
  SceneObject* shoulder = SceneObject::Create("shoulder");
  SceneObject* elbow = chara_testing::Child(shoulder, "elbow", Vector3(0, -1, 1));
  SceneObject* twist = chara_testing::Child(shoulder, "twist", Vector3(0.3F, -0.5F, 0.2F));
  // Read before the call, which moves the bone. The shoulder is at the origin, so the length of
  // the position is the distance from it: sqrt(0.09 + 0.25 + 0.04), about 0.616.
  const float distance = twist->GetTransform()->Position().Magnitude();
  UpperArmTwistBones::TwistBones bones;
  bones.upperArmBone = shoulder->GetTransform();
  bones.forearmBone = elbow->GetTransform();
  bones.twistBones = {twist->GetTransform()};
  bones.upAxis = UpperArmTwistBones::Axis::Z;
  UpperArmTwistBones::OrientTwistBones(bones, UpperArmTwistBones::ArmSide::Left);
  const Vector3 along = Vector3(0, -1, 1).Normalized();
  // The bone keeps its distance but loses its sideways offset: it ends at about (0, -0.436,
  // 0.436), on the line from shoulder to elbow.
  EXPECT_EQ(twist->GetTransform()->Position(), along * distance);
  EXPECT_EQ(twist->GetTransform()->Forward(), along);
}

TEST_F(TwistGeometryTest, TwistAxisTurnsPointTheChosenAxisAlongTheArm) {
  struct Case {
    UpperArmTwistBones::Axis axis;
    UpperArmTwistBones::ArmSide side;
    Vector3 localAxis;
  };
  // With the arm along world +X, the chosen local axis ends up along or against the arm.
  const Case cases[] = {
      {UpperArmTwistBones::Axis::Y, UpperArmTwistBones::ArmSide::Right, Vector3::up},
      {UpperArmTwistBones::Axis::Y, UpperArmTwistBones::ArmSide::Left, Vector3::up},
      {UpperArmTwistBones::Axis::X, UpperArmTwistBones::ArmSide::Right, Vector3::right},
      {UpperArmTwistBones::Axis::X, UpperArmTwistBones::ArmSide::Left, Vector3::right},
  };
  for (const Case& c : cases) {
    // A new arm for every case, since orienting changes the twist bone and the next case would
    // start from the result of the last.
    SceneObject* shoulder = SceneObject::Create("shoulder");
    SceneObject* elbow = chara_testing::Child(shoulder, "elbow", Vector3(1, 0, 0));
    SceneObject* twist = chara_testing::Child(shoulder, "twist", Vector3(0.5F, 0, 0));
    // The braces fill the members in the order they are declared: upper arm, forearm, twist bones,
    // axis. Reordering the struct would break this line.
    UpperArmTwistBones::TwistBones bones{shoulder->GetTransform(), elbow->GetTransform(), {twist->GetTransform()}, c.axis};
    UpperArmTwistBones::OrientTwistBones(bones, c.side);
    const Vector3 axis = twist->GetTransform()->Rotation() * c.localAxis;
    // The absolute value accepts both directions, because which way the axis points may differ
    // between the arm sides.
    EXPECT_NEAR(std::fabs(Vector3::Dot(axis, Vector3::right)), 1.0F, 1e-4F)
        << static_cast<int>(c.axis) << "/" << static_cast<int>(c.side) << " " << axis;
  }
}

TEST_F(TwistGeometryTest, MissingArmBonesLeaveTwistBonesAlone) {
  SceneObject* shoulder = SceneObject::Create("shoulder");
  SceneObject* twist = chara_testing::Child(shoulder, "twist", Vector3(0.3F, 0.2F, 0));
  // The forearm bone stays unset, so there is no arm direction to work from, and the call has to
  // return without moving the twist bone.
  UpperArmTwistBones::TwistBones bones;
  bones.upperArmBone = shoulder->GetTransform();
  bones.twistBones = {twist->GetTransform()};
  UpperArmTwistBones::OrientTwistBones(bones, UpperArmTwistBones::ArmSide::Right);
  EXPECT_EQ(twist->GetTransform()->Position(), Vector3(0.3F, 0.2F, 0));
}

}  // namespace

namespace {

using Corvel::WristTwistController;

class WristTwistTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, because the objects below are created in the world it prepares.
    EngineTest::SetUp();
    SceneObject* forearm = SceneObject::Create("forearm");
    twist = chara_testing::Child(forearm, "twist", Vector3(0, 0.3F, 0));
    twist->GetTransform()->SetLocalRotation(rest);
    hand = chara_testing::Child(forearm, "hand", Vector3(0, 0.6F, 0));
    controller = twist->AddComponent<WristTwistController>();
    controller->handBone = hand->GetTransform();
    // The rest rotation and the hand have to be in place before this frame; whatever pose the
    // bones have here is what later updates measure from.
    Step();  // start: rest poses taken
  }
  // Initialised with the fixture object, so it already has its value when SetUp() runs.
  const Quaternion rest = Quaternion::Euler(0, 20, 0);
  SceneObject* twist = nullptr;
  SceneObject* hand = nullptr;
  WristTwistController* controller = nullptr;
};

TEST_F(WristTwistTest, RestingHandBlendsTheRestPoseWithTheAnimatedOne) {
  const Quaternion animated = Quaternion::Euler(0, 60, 0);
  controller->weight = 0.5F;
  twist->GetTransform()->SetLocalRotation(animated);
  twist->GetTransform()->SetLocalPosition(Vector3(1, 1, 1));
  twist->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  controller->UpdateConstraint();
  // The hand has not moved, so only the blend remains: yaw 60 and yaw 20 at weight 0.5 give 40
  // degrees.
  EXPECT_EQ(twist->GetTransform()->LocalRotation(), Quaternion::Lerp(animated, rest, 0.5F));
  // Position and scale are not blended but go fully back to rest, even at half weight.
  EXPECT_EQ(twist->GetTransform()->LocalPosition(), Vector3(0, 0.3F, 0));
  EXPECT_EQ(twist->GetTransform()->LocalScale(), Vector3::one);
}

TEST_F(WristTwistTest, HandSwingTurnsTheTwistBoneAboutItsXAxis) {
  for (float swing : {30.0F, -30.0F}) {
    hand->GetTransform()->SetLocalRotation(Quaternion::Euler(swing, 0, 0));
    controller->UpdateConstraint();
    // The swing is applied after the rest rotation, so it turns about the bone's own x axis and
    // not the forearm's. Each update starts from the rest pose: if it built on the previous
    // result, -30 after +30 would end at rest.
    EXPECT_EQ(twist->GetTransform()->LocalRotation(), rest * Quaternion::AngleAxis(swing, Vector3::right)) << swing;
  }
}

TEST_F(WristTwistTest, WithoutAHandNothingMoves) {
  controller->handBone = nullptr;
  const Quaternion animated = Quaternion::Euler(5, 6, 7);
  twist->GetTransform()->SetLocalRotation(animated);
  controller->UpdateConstraint();
  // Without a hand the update does not even put the rest pose back, so the animated rotation
  // survives.
  EXPECT_EQ(twist->GetTransform()->LocalRotation(), animated);
}

}  // namespace
