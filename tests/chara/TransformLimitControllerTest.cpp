/*
 * Tests the limiter that clamps a bone's local rotation per axis, and the controller that blends a
 * bone between two targets. The limiter measures the rotation as three angles, flips their sign,
 * clamps them and builds the rotation again. Limits are therefore written in the negated
 * convention, while the expected rotations use the engine's usual signs. The angle helpers are
 * tested first, since the clamping cases build on that convention.
 */
#include "chara/dynamics/TransformLimitController.h"

#include <gtest/gtest.h>

#include <memory>

#include "chara/dynamics/RotationBlendController.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using chara_testing::SameRotation;
using Corvel::TransformLimitController;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Limits = TransformLimitController::TransformLimits;

class TransformLimitControllerTest : public chara_testing::RigTest {};

TEST_F(TransformLimitControllerTest, AngleExtractionReadsZThenYThenXRotations) {
  // The rightmost factor acts first, so this turns about X, then Y, then Z, and the result lists
  // the angles as (x, y, z).
  const Quaternion q = Quaternion::AngleAxis(30, Vector3::forward) * Quaternion::AngleAxis(-40, Vector3::up) *
                       Quaternion::AngleAxis(50, Vector3::right);
  EXPECT_TRUE(Near(TransformLimitController::QuaternionToEulerXYZ(q), {50, -40, 30}, 1e-3f));

  // With the factors reversed, the second helper also reverses its output: the first component is
  // the turn about Z and the last the turn about X.
  const Quaternion r = Quaternion::AngleAxis(50, Vector3::right) * Quaternion::AngleAxis(-40, Vector3::up) *
                       Quaternion::AngleAxis(30, Vector3::forward);
  EXPECT_TRUE(Near(TransformLimitController::QuaternionToEulerXYZ2(r), {30, -40, 50}, 1e-3f));
}

// The sign flips and the result is brought into -180 up to, but not including, 180. So 190 becomes
// -190 and then 170, and -180 becomes 180 and wraps back to -180.
TEST_F(TransformLimitControllerTest, FixAngleWrapsAndNegates) {
  struct Case {
    float in, out;
  };
  for (const Case& c : {Case{30, -30}, Case{-180, -180}, Case{180, -180}, Case{190, 170}, Case{-190, -170}}) {
    float angle = c.in;
    TransformLimitController::FixAngle(angle);
    EXPECT_FLOAT_EQ(angle, c.out) << c.in;
  }
}

TEST_F(TransformLimitControllerTest, LimitsClampInTheNegatedConvention) {
  struct Case {
    const char* what;
    Quaternion start;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*configure)(Limits&);
    Vector3 measured;
    Quaternion expected;
  };
  const Case cases[] = {
      {"30 about X, min -20 brings it to 20", Quaternion::AngleAxis(30, Vector3::right),
       [](Limits& l) {
         l.enableRotXMin = true;
         l.rotMin.x = -20;
       },
       {-30, 0, 0}, Quaternion::AngleAxis(20, Vector3::right)},
      {"200 about Y, unbounded, keeps its orientation", Quaternion::AngleAxis(200, Vector3::up), [](Limits&) {},
       {-180, 20, -180}, Quaternion::AngleAxis(200, Vector3::up)},
      {"Y min above Y max gives the max", Quaternion::AngleAxis(-35, Vector3::up),
       [](Limits& l) {
         // The measured 35 passes the minimum of 10 and is then cut to the maximum of 0. Clamping
         // in the other order would end at 10.
         l.enableRotYMin = l.enableRotYMax = true;
         l.rotMin.y = 10;
         l.rotMax.y = 0;
       },
       {0, 35, 0}, Quaternion::identity},
      {"Z min", Quaternion::AngleAxis(70, Vector3::forward),
       [](Limits& l) {
         l.enableRotZMin = true;
         l.rotMin.z = -45;
       },
       {0, 0, -70}, Quaternion::AngleAxis(45, Vector3::forward)},
  };
  for (const Case& c : cases) {
    SceneObject* bone = Node("bone", nullptr, Vector3::zero, c.start);
    Limits limit;
    limit.target = T(bone);
    c.configure(limit);
    limit.Apply();
    // This field keeps the angles from before clamping: the first case shows -30 although the bone
    // ends at the equivalent of -20. The middle angle covers only a half turn, so 200 about Y is
    // measured as (-180, 20, -180), which is the same orientation.
    EXPECT_TRUE(Near(limit.eulerXYZ, c.measured, 1e-3f)) << c.what << ": " << limit.eulerXYZ;
    EXPECT_TRUE(SameRotation(T(bone)->LocalRotation(), c.expected)) << c.what;
    engine::DestroyImmediate(bone);
  }
}

// Even without limits the rotation may pass through angles and back, so the rotations include
// steep and half-turn ones that would expose a lossy round trip.
TEST_F(TransformLimitControllerTest, LimitsWithEveryFlagOffLeaveAnyRotationAlone) {
  const Quaternion rotations[] = {Quaternion::Euler(10, 20, 30), Quaternion::Euler(-80, 170, 5),
                                  Quaternion::Euler(89, -45, 179), Quaternion::Euler(0, 0, 180)};
  auto* controller = Node("rig")->AddComponent<TransformLimitController>();
  std::vector<SceneObject*> bones;
  for (const Quaternion& q : rotations) {
    bones.push_back(Node("bone", nullptr, Vector3::zero, q));
    auto limit = std::make_shared<Limits>();
    limit->target = T(bones.back());
    controller->limits.push_back(limit);
  }
  controller->Apply();
  for (std::size_t i = 0; i < bones.size(); ++i)
    EXPECT_TRUE(SameRotation(T(bones[i])->LocalRotation(), rotations[i], 1e-5f)) << i;
}

// With no target, the measured angles stay zero and no dependency is reported, even with a limit
// switched on.
TEST_F(TransformLimitControllerTest, LimitWithoutBoneDoesNothing) {
  Limits limit;
  limit.enableRotXMin = true;
  limit.Apply();
  EXPECT_TRUE(Near(limit.eulerXYZ, Vector3::zero));
  EXPECT_TRUE(limit.FindDependencies().empty());
}

TEST_F(TransformLimitControllerTest, RotationBlendSetsTheBlendThenItsStartRotationOnTop) {
  // The parent's 15 degree yaw must not show up in the result, which proves that the blend is set
  // as a world rotation.
  SceneObject* rig = Node("rig", nullptr, Vector3::zero, Quaternion::Euler(0, 15, 0));
  SceneObject* a = Node("a", nullptr, Vector3::zero, Quaternion::Euler(0, 0, 0));
  SceneObject* b = Node("b", nullptr, Vector3::zero, Quaternion::Euler(0, 90, 0));
  const Quaternion rest = Quaternion::Euler(20, 0, 0);
  SceneObject* bone = Node("bone", rig, {0, 1, 0}, rest);
  auto* blend = bone->AddComponent<Corvel::RotationBlendController>();
  blend->target1 = T(a);
  blend->target2 = T(b);
  // Runs before the loop disturbs the bone, so the pose to return to is still the one it was
  // created with.
  Step();

  struct Case {
    float weight;
    float yaw;
  };
  // Weight 0.5 between yaws 0 and 90 gives 45; weight 3 is held at 1 and gives 90.
  for (const Case& c : {Case{0, 0}, Case{0.5f, 45}, Case{1, 90}, Case{3, 90}}) {
    // Displaced on purpose: the update has to restore the starting local position and scale as
    // well as set the rotation.
    T(bone)->SetLocalPosition({4, 4, 4});
    T(bone)->SetLocalScale({2, 2, 2});
    blend->weight = c.weight;
    blend->UpdateConstraint();
    EXPECT_TRUE(SameRotation(T(bone)->Rotation(), Quaternion::Euler(0, c.yaw, 0) * rest)) << c.weight;
    EXPECT_TRUE(Near(T(bone)->LocalPosition(), {0, 1, 0}));
    EXPECT_TRUE(Near(T(bone)->LocalScale(), Vector3::one));
  }

  blend->target2.Reset();
  T(bone)->SetLocalPosition({4, 4, 4});
  blend->UpdateConstraint();
  EXPECT_TRUE(Near(T(bone)->LocalPosition(), {4, 4, 4})) << "a missing target leaves the bone";
}

}  // namespace
