/*
 * Follows LookAtController from a target to what the head and the eyes receive. LookAt sets target
 * and weight, and Step runs frames that are split into sub-steps of 1/120 second. The head gets a
 * look point that waits for a delay and then accelerates, while the eyes get the target at once.
 * Most timing tests count frames against the half-second delays, so two sub-steps per frame at 60
 * frames per second underlie their numbers.
 */
#include "chara/dynamics/LookAtController.h"

#include <gtest/gtest.h>

#include "chara/dynamics/DialogChara.h"
#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/IKHeadLook.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "tests/chara/RigFixture.h"

namespace {

using chara_testing::Near;
using Corvel::EyeLookNew;
using Corvel::IKHeadLook;
using Corvel::LookAtController;
using engine::SceneObject;
using engine::Vector3;
using Mode = EyeLookNew::EyeLookMode;
using State = LookAtController::LookState;

// A character at the origin facing +z with its look pivot at eye height.
class LookAtControllerTest : public chara_testing::RigTest {
 protected:
  // The controller is added before head and eyes, so it can only find them later, in its first
  // frame. No frame is run here, which lets a test call LookAt before that start.
  void SetUp() override {
    RigTest::SetUp();
    chara = Node("chara");
    pivot = Node("pivot", chara, {0, 1.5f, 0});
    look = chara->AddComponent<LookAtController>();
    look->lookPivot = T(pivot);
    head = chara->AddComponent<IKHeadLook>();
    eyes = chara->AddComponent<EyeLookNew>();
  }

  SceneObject* chara = nullptr;
  SceneObject* pivot = nullptr;
  LookAtController* look = nullptr;
  IKHeadLook* head = nullptr;
  EyeLookNew* eyes = nullptr;
};

TEST_F(LookAtControllerTest, StartLooksAheadOfThePivotAndHandsThatToHeadAndEyes) {
  // The starting look point lies 2.5 units in front of the pivot. Using the same point as the
  // target leaves no distance to cover, so the state stays Idle.
  const Vector3 ahead{0, 1.5f, 2.5f};
  look->LookAt(ahead, 0);
  Step();
  EXPECT_TRUE(Near(look->currentLookPosition, ahead));
  EXPECT_TRUE(Near(look->LastKnownTargetPosition(), ahead));
  EXPECT_EQ(look->headLookController.Get(), head);
  EXPECT_EQ(look->eyeLookController.Get(), eyes);
  EXPECT_TRUE(head->ikActive);
  EXPECT_TRUE(Near(head->lookTargetPosition, ahead));
  EXPECT_EQ(eyes->selfEyePivot.Get(), T(pivot));
  EXPECT_EQ(look->lookState, State::Idle);
}

TEST_F(LookAtControllerTest, FrameRunsFixedSubStepsUpToTen) {
  Step();
  struct Case {
    float frameTime;
    int steps;
  };
  // A frame is cut into steps of 1/120 second, with at least one for a positive time: 1/240 gives
  // 1 and 1/30 gives 4. 0.2 seconds would need 24 but stops at 10, which bounds the work after a
  // long frame. Zero or negative time runs none.
  for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1.0f / 240, 1}, Case{1.0f / 120, 1}, Case{1.0f / 60, 2},
                        Case{1.0f / 30, 4}, Case{0.2f, 10}, Case{5, 10}})
    EXPECT_EQ(look->StepFrame(c.frameTime), c.steps) << c.frameTime;
}

TEST_F(LookAtControllerTest, HeadStartsOnlyAfterTheTargetStaysFarEnoughForTheDelay) {
  look->LookAt(Vector3{0.2f, 1.5f, 2.5f}, 1);
  // 120 frames are two seconds, four times the delay, so it is the distance and not the time that
  // keeps the head still.
  Step(120);
  EXPECT_EQ(look->lookState, State::Idle) << "0.2 off never starts";
  EXPECT_TRUE(Near(head->lookTargetPosition, {0, 1.5f, 2.5f}));

  look->LookAt(Vector3{0.35f, 1.5f, 2.5f}, 1);
  Step(29);  // 58 sub-steps, just short of half a second
  EXPECT_EQ(look->lookState, State::Idle);
  // Two more frames make 62 sub-steps and pass the 60 that half a second takes.
  Step(2);
  EXPECT_EQ(look->lookState, State::Targetting);
}

TEST_F(LookAtControllerTest, TargettingAcceleratesTheLookPointTowardTheTargetWhileTheEyesJumpToIt) {
  const Vector3 target{4, 1.5f, 2.5f};
  look->LookAt(target, 1);
  // 31 frames are 62 sub-steps, just past the start delay; the tests below use the same count to
  // reach Targetting.
  Step(31);
  ASSERT_EQ(look->lookState, State::Targetting);
  EXPECT_TRUE(look->isAccelerating);
  Step(10);
  // The head is on its way but has not arrived, and the speed stays under maxSpeed, with a small
  // margin for rounding.
  EXPECT_GT(head->lookTargetPosition.x, 0.05f);
  EXPECT_LT(head->lookTargetPosition.x, target.x);
  EXPECT_LE(look->currentVelocity.Magnitude(), look->maxSpeed + 1e-4f);
  EXPECT_TRUE(Near(eyes->lookAtTargetPosition, target));
  EXPECT_FLOAT_EQ(head->lookAtWeight, 1);

  // A weight of 0.001 or less ends the acceleration, however far the target still is.
  look->targettingWeight = 0.001f;
  Step();
  EXPECT_FALSE(look->isAccelerating);
}

TEST_F(LookAtControllerTest, FollowingStopsAfterTheTargetHasBeenCloseForTheStopDelay) {
  look->LookAt(Vector3{4, 1.5f, 2.5f}, 1);
  Step(31);
  ASSERT_EQ(look->lookState, State::Targetting);
  // Moving the target to the look point makes the distance zero without waiting for the head to
  // arrive.
  look->LookAt(look->currentLookPosition, 1);  // the target comes to the look point
  Step(29);
  EXPECT_EQ(look->lookState, State::Targetting);
  Step(3);
  EXPECT_EQ(look->lookState, State::Idle);
  // Back in Idle the timer is loaded with the start delay again, so the next target has to wait in
  // full.
  EXPECT_FLOAT_EQ(look->timeRemaining, look->startTargettingDelay);
}

TEST_F(LookAtControllerTest, TargetBehindTheNeckIsLostAtThePivotHeight) {
  SceneObject* target = Node("target", nullptr, {1, 0, 2});
  look->LookAt(T(target), 1);
  Step(3);
  EXPECT_FALSE(look->IsTargetLost());
  // While the target is in view its own height is kept; only losing it moves the remembered point
  // to the pivot's height.
  EXPECT_TRUE(Near(look->LastKnownTargetPosition(), {1, 0, 2}));

  T(target)->SetPosition({0, 1.5f, -3});  // straight behind: dot -1
  Step();
  const float lostAt = engine::Time::Now();
  EXPECT_TRUE(look->IsTargetLost());
  // The place from the last frame in view, {1, 0, 2}, keeps x and z, and y becomes the pivot's
  // 1.5. The new position behind the character is not taken over.
  EXPECT_TRUE(Near(look->LastKnownTargetPosition(), {1, 1.5f, 2}));
  EXPECT_FLOAT_EQ(look->LostTargetTime(), lostAt);

  T(target)->SetPosition({-1, 3, -5});
  Step(5);
  EXPECT_TRUE(Near(look->LastKnownTargetPosition(), {1, 1.5f, 2})) << "stays while lost";
  EXPECT_FLOAT_EQ(look->LostTargetTime(), lostAt) << "set on the first lost frame only";

  // One frame in view ends the loss, so the next one counts as new and gets a later time.
  T(target)->SetPosition({0, 1.5f, 5});
  Step();
  EXPECT_FALSE(look->IsTargetLost());
  T(target)->SetPosition({0, 1.5f, -5});
  Step();
  EXPECT_GT(look->LostTargetTime(), lostAt);
}

// The neck is turned by 180 degrees, so a target in front of the character lies behind it. Without
// a neck pivot of its own, the look pivot would have judged the same target as visible.
TEST_F(LookAtControllerTest, SeparateNeckPivotDecidesWhatIsBehind) {
  SceneObject* neck = Node("neck", chara, {0, 1.4f, 0}, engine::Quaternion::Euler(0, 180, 0));
  look->neckPivot = T(neck);
  look->LookAt(Vector3{0, 1.5f, 3}, 1);
  Step();
  EXPECT_TRUE(look->IsTargetLost()) << "in front of the pivot but behind the neck";
}

TEST_F(LookAtControllerTest, LookPointNeverComesInsideTheUnitSphereAroundThePivot) {
  // A point 0.25 away is pushed out along its own direction to distance 1; one at distance 2 stays
  // where it is.
  EXPECT_TRUE(Near(LookAtController::MaintainMinimumDistance({0, 1, 0}, {0, 1, 0.25f}, 1), {0, 1, 1}));
  EXPECT_TRUE(Near(LookAtController::MaintainMinimumDistance({0, 1, 0}, {0, 3, 0}, 1), {0, 3, 0}));

  // The first frame has to come before the assignment, since the start sets the look point itself.
  Step();
  look->currentLookPosition = {0.3f, 1.5f, 0.4f};
  look->UpdateMotion(LookAtController::kStepSeconds);
  // The point was 0.5 from the pivot, offset {0.3, 0, 0.4}; doubling that offset brings it to
  // distance 1.
  EXPECT_TRUE(Near(head->lookTargetPosition, {0.6f, 1.5f, 0.8f}));
}

TEST_F(LookAtControllerTest, EyesFollowOnlyAboveTheWeightThresholdAndOverrideIsKept) {
  Step();
  EXPECT_EQ(eyes->mode, Mode::Animation) << "weight 0 at the first frame";
  struct Case {
    float weight;
    Mode mode;
  };
  // The eyes switch somewhere from 0.01 up to 0.02, while the head gets the weight unchanged even
  // below that. Going back to 0 shows that the switch works both ways.
  for (const Case& c : {Case{0.01f, Mode::Animation}, Case{0.02f, Mode::LookAtTarget}, Case{0, Mode::Animation}}) {
    look->targettingWeight = c.weight;
    Step();
    EXPECT_EQ(eyes->mode, c.mode) << c.weight;
    EXPECT_FLOAT_EQ(head->lookAtWeight, c.weight);
  }
  // Override belongs to whoever set it, so neither a zero nor a full weight may change the mode.
  eyes->mode = Mode::Override;
  for (float weight : {0.0f, 1.0f}) {
    look->targettingWeight = weight;
    Step();
    EXPECT_EQ(eyes->mode, Mode::Override);
  }
}

// No frame is run, so these are immediate effects. A target object's position is read on the call,
// a fixed point drops the object set before, and clearing drops the object and sets the weight to
// 0.
TEST_F(LookAtControllerTest, TargetSettersAndClear) {
  SceneObject* target = Node("target", nullptr, {1, 2, 3});
  look->LookAt(T(target), 0.5f);
  EXPECT_TRUE(Near(look->lookTargetPosition, {1, 2, 3}));
  EXPECT_EQ(look->lookTarget.Get(), T(target));
  look->LookAt(Vector3{4, 5, 6}, 0.7f);
  EXPECT_FALSE(look->lookTarget);
  EXPECT_FLOAT_EQ(look->targettingWeight, 0.7f);
  look->LookAt(T(target), 0.5f);
  look->ClearLookTarget();
  EXPECT_FALSE(look->lookTarget);
  EXPECT_FLOAT_EQ(look->targettingWeight, 0);
}

// Without a pivot the controller uses its own transform, and missing head and eyes must not stop
// the motion. 40 frames are 80 sub-steps, enough for the start delay and some movement.
TEST_F(LookAtControllerTest, ControllerWithoutSiblingsStillTracks) {
  SceneObject* lone = Node("lone");
  auto* alone = lone->AddComponent<LookAtController>();
  alone->LookAt(Vector3{3, 0, 2.5f}, 1);
  Step(40);
  EXPECT_EQ(alone->lookPivot.Get(), T(lone));
  EXPECT_EQ(alone->lookState, State::Targetting);
  EXPECT_GT(alone->currentLookPosition.x, 0);
}

// The dialog sits on the parent, so both lookups have to search downwards; the voice is two levels
// below.
TEST_F(LookAtControllerTest, DialogCharaFindsTheLookAtAndVoiceBelowIt) {
  SceneObject* scene = Node("dialog");
  T(chara)->SetParent(T(scene), false);
  auto* voice = Node("voice", chara)->AddComponent<engine::AudioSource>();
  auto* dialog = scene->AddComponent<Corvel::DialogChara>();
  EXPECT_EQ(dialog->LookAt(), look);
  EXPECT_EQ(dialog->VoiceSource(), voice);
}

}  // namespace
