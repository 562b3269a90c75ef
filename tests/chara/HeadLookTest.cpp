/*
 * Covers three ways of posing a character from a direction. IKHeadLook passes weights, a look
 * point and hand goals to the AnimatorIK pass of the Animator beside it, HeadLookController turns
 * listed bones by itself, and HighLeg tilts its own object after the legs. The tests build a small
 * character, step frames so that the components run, and then read the pass or the transforms.
 * Table-driven tests destroy the character after each case so that cases do not mix.
 */
#include <gtest/gtest.h>

#include "chara/dynamics/HeadLookController.h"
#include "chara/dynamics/HighLeg.h"
#include "chara/dynamics/IKHeadLook.h"
#include "chara/dynamics/LookAtController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorIK.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using chara_testing::SameRotation;
using Corvel::HeadLookController;
using Corvel::HighLeg;
using Corvel::IKHeadLook;
using engine::AnimatorIK;
using engine::AvatarIKGoal;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class HeadLookTest : public chara_testing::RigTest {};

// The weights are the component's defaults, since the test sets none. A hand goal exists only
// while its bone is set, and takes weight 1 and the bone's position.
TEST_F(HeadLookTest, ActiveHeadLookHandsItsWeightsPointAndHandGoalsToThePass) {
  SceneObject* chara = Node("chara");
  auto* animator = chara->AddComponent<engine::Animator>();
  auto* look = chara->AddComponent<IKHeadLook>();
  look->ikActive = true;
  look->lookTargetPosition = {1, 2, 3};
  look->rightHandBone = T(Node("hand_r", chara, {0.5f, 1, 0}));
  Step(2);

  AnimatorIK* pass = AnimatorIK::Of(animator);
  ASSERT_NE(pass, nullptr);
  EXPECT_GT(pass->PassCount(), 0);
  const AnimatorIK::LookAtWeights& w = pass->GetLookAtWeights();
  EXPECT_FLOAT_EQ(w.weight, 0.4f);
  EXPECT_FLOAT_EQ(w.bodyWeight, 0.2f);
  EXPECT_FLOAT_EQ(w.headWeight, 0.8f);
  EXPECT_FLOAT_EQ(w.eyesWeight, 0);
  EXPECT_FLOAT_EQ(w.clampWeight, 0.8f);
  EXPECT_TRUE(Near(pass->GetLookAtPosition(), {1, 2, 3}));
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
  EXPECT_TRUE(Near(pass->GetIKPosition(AvatarIKGoal::RightHand), {0.5f, 1, 0}));
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0) << "no left hand bone";

  // The bone is assigned after the first frames and still counts in the next one, so the hands are
  // looked at anew while running.
  look->leftHandBone = T(Node("hand_l", chara, {-0.5f, 1, 0}));
  Step();
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_TRUE(Near(pass->GetIKPosition(AvatarIKGoal::LeftHand), {-0.5f, 1, 0}));

  // Switching off has to write zeros once more; otherwise the pass would go on with the last
  // weights it was given.
  look->ikActive = false;
  Step();
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);
  EXPECT_FLOAT_EQ(pass->GetLookAtWeights().weight, 0);
  EXPECT_FLOAT_EQ(pass->GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
}

// The controller's weight of 0.6 replaces the default 0.4. The pass gets the controller's moving
// look point, not the target that was passed to LookAt.
TEST_F(HeadLookTest, LookAtControllerDrivesTheHeadThroughThePass) {
  SceneObject* chara = Node("chara");
  auto* animator = chara->AddComponent<engine::Animator>();
  chara->AddComponent<IKHeadLook>();
  auto* look = chara->AddComponent<Corvel::LookAtController>();
  look->LookAt(Vector3{0, 0, 5}, 0.6f);
  Step(2);
  const AnimatorIK* pass = AnimatorIK::Of(animator);
  EXPECT_FLOAT_EQ(pass->GetLookAtWeights().weight, 0.6f);
  EXPECT_TRUE(Near(pass->GetLookAtPosition(), look->currentLookPosition));
}

// There is no Animator to serve, so the component must get through a frame without adding a pass,
// even while active.
TEST_F(HeadLookTest, HeadLookWithoutAnimatorDoesNothing) {
  SceneObject* chara = Node("chara");
  chara->AddComponent<IKHeadLook>()->ikActive = true;
  Step();
  EXPECT_EQ(chara->GetComponent<AnimatorIK>(), nullptr);
}

TEST_F(HeadLookTest, BonesTurnAboutYByTheirShareOfTheSideAngleWithinTheirLimit) {
  struct Case {
    const char* what;
    Vector3 target;
    float weight, limit, angle;
  };
  // The side angle is measured from the character's right: right is 0, ahead or above 90, left
  // 180. A bone turns by angle * weight, held within plus or minus its limit, so straight ahead 90
  // * 0.5 = 45 becomes 30, and 90 * 0.25 = 22.5 stays.
  const Case cases[] = {
      {"ahead: 90 halved, limited to 30", {0, 0, 5}, 0.5f, 30, 30},
      {"ahead, within the limit", {0, 0, 5}, 0.25f, 30, 22.5f},
      {"ahead, negative weight", {0, 0, 5}, -0.5f, 30, -30},
      {"right: side angle 0", {5, 0, 0}, 0.5f, 30, 0},
      {"left: side angle 180", {-5, 0, 0}, 0.5f, 100, 90},
      {"above: side angle 90", {0, 5, 0}, 1, 120, 90},
  };
  for (const Case& c : cases) {
    SceneObject* chara = Node("chara");
    // The starting pitch of 10 degrees must be gone afterwards: the turn replaces the local
    // rotation and is not added to it.
    SceneObject* neck = Node("neck", chara, {0, 1, 0}, Quaternion::Euler(10, 0, 0));
    auto* controller = chara->AddComponent<HeadLookController>();
    controller->lookTarget = T(Node("target", nullptr, c.target));
    // A look bone takes its limit before its weight, the reverse of their order in Case.
    controller->lookBones.push_back({T(neck), c.limit, c.weight});
    Step();
    EXPECT_TRUE(SameRotation(T(neck)->LocalRotation(), Quaternion::Euler(0, c.angle, 0))) << c.what;
    EXPECT_TRUE(Near(controller->lookTargetPosition, c.target));
    engine::DestroyImmediate(chara);
  }
}

// The fallback point lies one unit ahead: from x = 1, facing +x, that is x = 2. Seen from the
// right-hand axis this is 90 degrees, the same as a target straight ahead.
TEST_F(HeadLookTest, HeadLookWithoutTargetLooksAlongItsOwnForward) {
  SceneObject* chara = Node("chara", nullptr, {1, 0, 0}, Quaternion::Euler(0, 90, 0));
  auto* controller = chara->AddComponent<HeadLookController>();
  Step();
  EXPECT_TRUE(Near(controller->lookTargetPosition, {2, 0, 0}));
  EXPECT_NEAR(controller->GetBaseToTargetSideAngleDegrees(controller->GetTargetForwardDirection()), 90, 1e-3f);
}

TEST_F(HeadLookTest, HighLegLeansAfterTheHighestForwardLeg) {
  struct Case {
    const char* what;
    Vector3 leg1, leg2;
    Vector3 forward;
  };
  // The square root of one half, the parts of a unit vector at 45 degrees.
  const float d = 0.70710678f;
  // Each leg is the direction from hip to knee. A leg pointing backwards does not pull the tilt
  // back, so two of them leave it straight down, and next to a leg that reaches forward they have
  // no say. With a leg hanging straight down, the raised one decides.
  const Case cases[] = {
      {"both legs backwards point down the hips", {0, -1, -1}, {0, 0, -1}, {0, -1, 0}},
      {"one leg straight ahead", {0, -1, -1}, {0, 0, 1}, {0, 0, 1}},
      {"one leg raised 45 degrees forward", {0, 1, 1}, {0, -1, 0}, {0, d, d}},
      {"a leg down and forward", {0, -1, 1}, {0, -1, -1}, {0, -d, d}},
  };
  for (const Case& c : cases) {
    SceneObject* chara = Node("chara");
    SceneObject* hips = Node("hips", chara, {0, 1, 0});
    auto* high = Node("tilt", chara)->AddComponent<HighLeg>();
    high->hipPivot = T(hips);
    // The knee is placed relative to the hip, so the case vectors are leg directions and not
    // positions.
    for (const Vector3& direction : {c.leg1, c.leg2})
      high->legs.push_back({T(Node("hip", chara, {0, 1, 0})), T(Node("knee", chara, Vector3(0, 1, 0) + direction))});
    high->legs.push_back({});  // an unset pair is skipped
    Step();
    EXPECT_TRUE(Near(high->GetTransform()->Forward(), c.forward.Normalized())) << c.what;
    engine::DestroyImmediate(chara);
  }
}

}  // namespace
