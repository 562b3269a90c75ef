/*
 * Checks HomingMove, which moves a transform toward a target one Run(dt) at a time, its Behaviour
 * wrapper, and the vector helpers. A step first measures the distance, then fires the range events
 * that are due, and then either finishes or turns and moves. StartHoming has to come before
 * AddCheckRangeEvent, because a new run drops the events of the one before. Callbacks append to a
 * shared log, so the tests can compare which fired and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "foundation/transform/HomingMove.h"
#include "foundation/transform/HomingMoveBehaviour.h"
#include "foundation/geometry/VectorUtility.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;
using Utility::HomingMove;

class HomingMoveTest : public engine::testing::EngineTest {
 protected:
  engine::Transform* mover = nullptr;
  engine::Transform* target = nullptr;
  HomingMove homing;
  std::vector<std::string> log;

  void SetUp() override {
    EngineTest::SetUp();
    auto* space = engine::SceneObject::Create("space");
    // The shared parent is shifted by 100 so that mixing world and local positions would give
    // wrong distances and directions.
    space->GetTransform()->SetLocalPosition({100, 0, 0});
    mover = engine::SceneObject::Create("mover")->GetTransform();
    target = engine::SceneObject::Create("target")->GetTransform();
    mover->SetParent(space->GetTransform(), false);
    target->SetParent(space->GetTransform(), false);
  }

  HomingMove::Callback Note(std::string text) {
    // The callback writes to the fixture's log through this, so it must not be called after the
    // test has ended.
    return [this, text] { log.push_back(text); };
  }

  // Distance from the mover to the target along z after each of `steps` steps.
  std::vector<float> RunSteps(int steps, float dt) {
    std::vector<float> z;
    for (int i = 0; i < steps; ++i) {
      homing.Run(dt);
      z.push_back(mover->LocalPosition().z);
    }
    return z;
  }
};

TEST_F(HomingMoveTest, MovesUntilTheStepThatMeasuresTheFinishRange) {
  mover->SetLocalPosition({0, 0, -10});
  // Speed 4 with steps of 0.5 moves 2 a step, and the run finishes at a distance of 2. Starting
  // from z = -10 that takes four moves, and a fifth step that only measures.
  homing.StartHoming(mover, target, 4, 2, true, Note("finish"), 0);
  std::vector<float> z;
  for (int i = 0; i < 4; ++i) {
    homing.Run(0.5f);
    z.push_back(mover->LocalPosition().z);
    EXPECT_TRUE(homing.isHoming()) << "step " << i;
  }
  EXPECT_EQ(z, (std::vector<float>{-8, -6, -4, -2}));
  EXPECT_TRUE(log.empty());

  homing.Run(0.5f);  // measures 2: within range, no move
  EXPECT_FLOAT_EQ(mover->LocalPosition().z, -2);
  EXPECT_FALSE(homing.isHoming());
  EXPECT_EQ(log, (std::vector<std::string>{"finish"}));

  homing.Run(0.5f);
  EXPECT_EQ(log.size(), 1u) << "an ended run does nothing";
}

TEST_F(HomingMoveTest, TurnsToFaceTheTargetInTheSharedParentSpace) {
  mover->SetLocalPosition({0, 0, 0});
  target->SetLocalPosition({10, 0, 0});
  // With 0 as the last argument the mover makes the whole quarter turn within a single step.
  homing.StartHoming(mover, target, 1, 0, true, nullptr, 0);
  homing.Run(1);
  EXPECT_EQ(mover->LocalRotation() * Vector3::forward, Vector3::right);
  EXPECT_EQ(mover->LocalPosition(), (Vector3{1, 0, 0}));
}

TEST_F(HomingMoveTest, HorizontalHomingIgnoresHeight) {
  target->SetLocalPosition({0, 5, 0});
  homing.StartHoming(mover, target, 1, 0, false, Note("finish"), 0);
  homing.Run(1);
  // The target is straight above, so the distance without height is 0 and the run finishes on its
  // first step without moving.
  EXPECT_FALSE(homing.isHoming());
  EXPECT_EQ(mover->LocalPosition(), Vector3::zero);
  EXPECT_EQ(log, (std::vector<std::string>{"finish"}));

  // Far off horizontally the mover stays level while it moves.
  log.clear();
  target->SetLocalPosition({0, 5, 10});
  homing.StartHoming(mover, target, 2, 1, false, nullptr, 0);
  homing.Run(1);
  EXPECT_EQ(mover->LocalPosition(), (Vector3{0, 0, 2}));
}

TEST_F(HomingMoveTest, RangeEventsFireOnceWhenTheMeasureDropsBelowTheirRange) {
  mover->SetLocalPosition({0, 0, -10});
  homing.StartHoming(mover, target, 2, 0, true, Note("finish"), 0);
  // An event needs a measure strictly below its range: at exactly 6 nothing fires, and the event
  // comes a step later at 4. The finish differs, as it is met at exactly its range.
  homing.AddCheckRangeEvent(6, Note("6"));
  homing.AddCheckRangeEvent(3, Note("3"));
  std::vector<std::vector<std::string>> perStep;
  for (int i = 0; i < 6; ++i) {
    log.clear();
    homing.Run(1);
    perStep.push_back(log);
  }
  // Measures 10, 8, 6, 4, 2, 0.
  EXPECT_EQ(perStep, (std::vector<std::vector<std::string>>{{}, {}, {}, {"6"}, {"3"}, {"finish"}}));
}

TEST_F(HomingMoveTest, EventsDueOnTheSameStepFireLargerRangeFirst) {
  mover->SetLocalPosition({0, 0, -10});
  // The distance is 10 and the ranges 12, 11 and 15 are all above it, so one step fires them all.
  // They are added out of order to show that range, not order of adding, decides.
  homing.StartHoming(mover, target, 1, 0, true, nullptr, 0);
  homing.AddCheckRangeEvent(12, Note("12"));
  homing.AddCheckRangeEvent(11, Note("11"));
  homing.AddCheckRangeEvent(15, Note("15"));
  homing.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"15", "12", "11"}));
}

TEST_F(HomingMoveTest, StartingWithinTheFinishRangeFiresTheDueEventsAndCompletesWithoutMoving) {
  mover->SetLocalPosition({0, 0, -1});
  homing.StartHoming(mover, target, 5, 2, true, Note("finish"), 0);
  homing.AddCheckRangeEvent(3, Note("3"));
  // The distance is 1, so the range of 3 is due but 0.5 is not. The run finishes on this step, and
  // the event for 0.5 does not fire.
  homing.AddCheckRangeEvent(0.5f, Note("0.5"));
  homing.Run(1);
  EXPECT_EQ(mover->LocalPosition(), (Vector3{0, 0, -1}));
  EXPECT_EQ(log, (std::vector<std::string>{"3", "finish"}));
}

TEST_F(HomingMoveTest, NegativeFinishRangeOvershootsAndTurnsBackWithoutEnding) {
  mover->SetLocalPosition({0, 0, -9});
  // A distance is not below zero, so a finish range of -1 cannot be met. At 2 a step the mover
  // goes -7, -5, -3, -1, then passes the target to 1 and swings between the two.
  homing.StartHoming(mover, target, 4, -1, true, Note("finish"), 0);
  std::vector<float> z = RunSteps(7, 0.5f);
  EXPECT_FLOAT_EQ(z[3], -1);
  EXPECT_NEAR(z[4], 1, 1e-5) << "passes the target";
  EXPECT_NEAR(z[5], -1, 1e-5) << "and turns back";
  EXPECT_NEAR(z[6], 1, 1e-5);
  EXPECT_TRUE(homing.isHoming());
  EXPECT_TRUE(log.empty());
}

TEST_F(HomingMoveTest, NewRunDropsTheOldRangeEvents) {
  mover->SetLocalPosition({0, 0, -10});
  homing.StartHoming(mover, target, 1, 0, true, nullptr, 0);
  homing.AddCheckRangeEvent(20, Note("old"));
  homing.StartHoming(mover, target, 1, 0, true, nullptr, 0);
  homing.AddCheckRangeEvent(30, Note("new"));
  homing.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"new"}));
}

TEST_F(HomingMoveTest, RetargetingDuringARunFollowsTheNewTarget) {
  auto* other = engine::SceneObject::Create("other")->GetTransform();
  other->SetParent(mover->Parent(), false);
  other->SetLocalPosition({-10, 0, 0});
  target->SetLocalPosition({0, 0, 10});
  homing.StartHoming(mover, target, 1, 0, true, nullptr, 0);
  homing.Run(1);
  homing.SetTarget(other);
  EXPECT_EQ(homing.target(), other);
  homing.Run(1);
  // After the first step the mover is at z = 1, so the new target lies at (-10, 0, -1) from it, a
  // distance of sqrt(101). A step of length 1 therefore takes 1 / sqrt(101) off z.
  EXPECT_NEAR(mover->LocalPosition().z, 1 - 1 / std::sqrt(101.0f), 1e-5);
  EXPECT_LT(mover->LocalPosition().x, 0);
}

TEST_F(HomingMoveTest, StopFiresTheFinishOnlyWhenAsked) {
  mover->SetLocalPosition({0, 0, -10});
  homing.StartHoming(mover, target, 1, 0, true, Note("finish"), 0);
  homing.Stop(false);
  EXPECT_FALSE(homing.isHoming());
  EXPECT_TRUE(log.empty());
  // Running after Stop must neither move the mover nor fire the finish.
  homing.Run(1);
  EXPECT_EQ(mover->LocalPosition(), (Vector3{0, 0, -10}));

  homing.StartHoming(mover, target, 1, 0, true, Note("finish"), 0);
  homing.Stop(true);
  EXPECT_EQ(log, (std::vector<std::string>{"finish"}));
  homing.Stop(true);
  EXPECT_EQ(log.size(), 1u) << "no run in progress";
}

TEST_F(HomingMoveTest, EventThatStartsANewRunEndsTheOldStep) {
  mover->SetLocalPosition({0, 0, -1});
  homing.StartHoming(mover, target, 1, 5, true, Note("old finish"), 0);
  // The distance is 1, so both events and the finish range of 5 are due on this step. The event
  // for 4 goes first and starts a new run from inside its callback; the rest of the old step must
  // then be dropped, or the old finish would fire during the new run.
  homing.AddCheckRangeEvent(4, [this] {
    log.push_back("restart");
    homing.StartHoming(mover, target, 1, 0, true, Note("new finish"), 0);
  });
  homing.AddCheckRangeEvent(3, Note("old 3"));
  homing.Run(1);
  EXPECT_EQ(log, (std::vector<std::string>{"restart"}));
  EXPECT_TRUE(homing.isHoming());
}

TEST_F(HomingMoveTest, GoneTargetPausesTheRun) {
  mover->SetLocalPosition({0, 0, -10});
  homing.StartHoming(mover, target, 1, 0, true, Note("finish"), 0);
  engine::DestroyImmediate(target->GetSceneObject());
  homing.Run(1);
  // With its target destroyed the run neither finishes nor moves; it stays in progress, so the
  // mover waits where it is.
  EXPECT_TRUE(homing.isHoming());
  EXPECT_EQ(mover->LocalPosition(), (Vector3{0, 0, -10}));
}

TEST(VectorUtilityTest, LookAtRotationsAndHorizontalLength) {
  using Utility::VectorUtility;
  const Vector3 from{1, 1, 1};
  EXPECT_EQ(VectorUtility::CalcLookAtRotation(from, {1, 1, 5}) * Vector3::forward, Vector3::forward);
  // The target is straight overhead, so the up vector passed has to point elsewhere; an up vector
  // parallel to the view would leave the rotation undefined.
  EXPECT_EQ(VectorUtility::CalcLookAtRotation(from, {1, 6, 1}, Vector3::forward) * Vector3::forward, Vector3::up);
  // The height difference of 8 is ignored, leaving (3, 0, 0), which is plain right.
  EXPECT_EQ(VectorUtility::CalcLookAtRotationY(from, {4, 9, 1}) * Vector3::forward, Vector3::right);
  // 3 * 3 + 4 * 4 = 25; the height of 100 does not count.
  EXPECT_FLOAT_EQ(VectorUtility::sqrMagnitudeXZ({3, 100, 4}), 25.0f);
}

class HomingMoveBehaviourTest : public engine::testing::EngineTest {};

TEST_F(HomingMoveBehaviourTest, StepsItsMoverWithTheFrameTime) {
  auto* object = engine::SceneObject::Create("mover");
  auto* target = engine::SceneObject::Create("target")->GetTransform();
  target->SetLocalPosition({0, 0, 10});
  auto* behaviour = object->AddComponent<Utility::HomingMoveBehaviour>();
  int finished = 0;
  behaviour->StartMove(object->GetTransform(), target, 2, 1, true, [&finished] { ++finished; }, 90);
  EXPECT_FLOAT_EQ(behaviour->homingMove().maxAngularVelocity(), 90.0f);

  // Four frames of 0.25 s at speed 2 cover 2 units.
  Step(4, 0.25f);
  EXPECT_NEAR(object->GetTransform()->LocalPosition().z, 2, 1e-5);
  engine::Time::SetTimeScale(2);
  // At time scale 2 the same frame counts as 0.5 s, which adds 1 unit and brings z to 3.
  Step(1, 0.25f);
  EXPECT_NEAR(object->GetTransform()->LocalPosition().z, 3, 1e-5) << "the scaled frame time";
  // From z = 3 the finish range of 1 is 6 units away and each frame covers 1, so 40 frames leave
  // many after the finish. The count of 1 shows that they do not fire it again.
  Step(40, 0.25f);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(behaviour->homingMove().isHoming());
  EXPECT_LE(10 - object->GetTransform()->LocalPosition().z, 1.0f);
}

}  // namespace
