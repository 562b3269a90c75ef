/*
 * Steps the interpolation components with fixed frame times and compares the values they report or
 * write to transforms and cameras. Interpolator turns elapsed time into a curve value and passes
 * it to a handler; the position and field-of-view helpers sit on top of it. InterpolateTransform
 * is tested with its smaller sub-steps, which SteppedUpdater carves out of the frame time. The
 * last group covers InstantiateChild, which attaches copies of a template to a named joint.
 */
#include "chara/animation/Interpolator.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/animation/FOVInterpolator.h"
#include "chara/animation/InstantiateChild.h"
#include "chara/animation/InterpolatePosition.h"
#include "chara/animation/InterpolateTransform.h"
#include "chara/animation/SteppedUpdater.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class InterpolatorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    object = SceneObject::Create("mover");
    interpolator = object->AddComponent<Interpolator>();
  }
  // Appends each reported value to a list, so tests can check the number and order of the calls as
  // well as the last value.
  Interpolator::OnUpdateHandler Recorder() {
    return [this](float v) { reported.push_back(v); };
  }
  SceneObject* object = nullptr;
  Interpolator* interpolator = nullptr;
  std::vector<float> reported;
};

// AccelerateInOut is quadratic on both halves: 2 * 0.25 * 0.25 = 0.125, mirrored to 0.875 at 0.75.
// AccelerateOut at 0.5 gives 1 - 0.5 * 0.5 = 0.75.
TEST(InterpolatorCurves, EndsAndMiddlesOfTheFourCurves) {
  struct Case {
    float (*curve)(float);
    float t, expected;
  };
  const Case cases[] = {
      {Interpolator::LinearCurve, 0.3F, 0.3F},
      {Interpolator::AccelerateInOutCurve, 0.25F, 0.125F},
      {Interpolator::AccelerateInOutCurve, 0.75F, 0.875F},
      {Interpolator::AccelerateInOutCurve, 1, 1},
      {Interpolator::AccelerateOutCurve, 0.5F, 0.75F},
      {Interpolator::SlowInOutCurve, 0, 0},
      {Interpolator::SlowInOutCurve, 0.5F, 0.5F},
      {Interpolator::SlowInOutCurve, 1, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve(c.t), c.expected, 1e-6F) << c.t;
  // Flat at the ends, steep in the middle.
  EXPECT_LT(Interpolator::SlowInOutCurve(0.1F), 0.05F);
  EXPECT_GT(Interpolator::SlowInOutCurve(0.55F), 0.65F);
}

TEST_F(InterpolatorTest, AVeryShortTimeReportsTheEndOnceAtOnce) {
  // The end value arrives inside this call, before any frame, and no curve is needed for it.
  interpolator->Interpolate(0.0005F, nullptr, Recorder());
  EXPECT_EQ(reported, std::vector<float>{1.0F});
  EXPECT_FALSE(interpolator->IsInterpolating());
  Step(3);
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(InterpolatorTest, FramesAdvanceByTheirTimeTimesTheTimeScale) {
  interpolator->Interpolate(1, Interpolator::LinearCurve, Recorder());
  EXPECT_TRUE(reported.empty());  // the first value comes with the next frame
  // Four quarter-second frames complete the second. The two extra frames must add nothing to the
  // list.
  Step(6, 0.25F);
  EXPECT_EQ(reported, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F}));
  EXPECT_FALSE(interpolator->IsInterpolating());

  reported.clear();
  interpolator->timeScale = 2;
  interpolator->Interpolate(1, Interpolator::LinearCurve, Recorder());
  // At a time scale of 2 a frame of 0.25 counts as 0.5, so two frames finish and the other two
  // stay silent.
  Step(4, 0.25F);
  EXPECT_EQ(reported, (std::vector<float>{0.5F, 1.0F}));
}

TEST_F(InterpolatorTest, StoppingReportsTheEndOnlyWhenAskedToJump) {
  interpolator->Interpolate(1, Interpolator::AccelerateOutCurve, Recorder());
  Step(1, 0.25F);
  reported.clear();
  interpolator->StopInterpolating(false);
  Step(2, 0.25F);
  EXPECT_TRUE(reported.empty());
  EXPECT_FALSE(interpolator->IsInterpolating());

  interpolator->Interpolate(1, Interpolator::AccelerateOutCurve, Recorder());
  Step(1, 0.25F);
  reported.clear();
  interpolator->StopInterpolating(true);
  // The jump reports the end value during the call itself, exactly once.
  EXPECT_EQ(reported, std::vector<float>{1.0F});
}

TEST_F(InterpolatorTest, PositionAndFieldOfViewFollowTheValueClampedToTheEnds) {
  InterpolatePosition position(object->GetTransform());
  position.InterpolateTo(Vector3(0, 0, 0), Vector3(4, 0, 0), 1, Interpolator::LinearCurve);
  Step(1, 0.25F);
  EXPECT_TRUE(object->GetTransform()->Position() == Vector3(1, 0, 0));
  EXPECT_TRUE(position.IsInterpolating());
  Step(3, 0.25F);
  EXPECT_TRUE(object->GetTransform()->Position() == Vector3(4, 0, 0));

  // An overshooting curve stays on the segment.
  position.InterpolateTo(Vector3(8, 0, 0), 0.5F, [](float t) { return t * 2; });
  Step(1, 0.25F);
  EXPECT_TRUE(object->GetTransform()->Position() == Vector3(8, 0, 0));

  SceneObject* cameraObject = SceneObject::Create("camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(40);
  FOVInterpolator fov(cameraObject, camera);
  fov.Interpolate(60, 1, Interpolator::LinearCurve);
  Step(2, 0.25F);
  // Half a second of one second, from 40 towards 60: 40 + 0.5 * 20 = 50.
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 50);
  fov.StopInterpolating(true);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 60);
}

TEST_F(InterpolatorTest, AGoneInterpolationOwnerNoLongerHearsItsValues) {
  auto position = std::make_unique<InterpolatePosition>(object->GetTransform());
  position->InterpolateTo(Vector3::zero, Vector3(4, 0, 0), 1, Interpolator::LinearCurve);
  // Taken before the owner goes away: the component stays on the object and is inspected
  // afterwards.
  Interpolator* added = position->interpolator.Get();
  position.reset();
  Step(2, 0.25F);  // would write through a dangling owner
  EXPECT_FALSE(added->IsInterpolating());
  EXPECT_TRUE(object->GetTransform()->Position() == Vector3::zero);
}

TEST(SteppedUpdaterTest, StepsCoverTheFrameTimeGivenAndCarryTheRest) {
  struct Case {
    float frame, step;
    int frames;
    int expectedSteps;
  };
  // A second of frames takes a second of steps at any frame rate.
  const Case cases[] = {{1.0F / 30, 1.0F / 120, 30, 120}, {1.0F / 60, 1.0F / 120, 60, 120},
                        {0.01F, 1.0F / 120, 100, 120},     {0.004F, 0.01F, 5, 2}};
  // In the last case the carried time reaches 0.01 twice: 0.012 on the third frame leaves 0.002,
  // and two more frames of 0.004 fill the second step.
  for (const Case& c : cases) {
    SteppedUpdater updater;
    int steps = 0;
    float covered = 0;
    for (int i = 0; i < c.frames; ++i)
      updater.Update([&](float dt) { ++steps, covered += dt; }, c.frame, c.step);
    EXPECT_EQ(steps, c.expectedSteps) << c.frame;
    // No time is lost or invented: the steps plus the remainder add up to the frame time passed
    // in.
    EXPECT_NEAR(covered + updater.leftOverTime, c.frame * static_cast<float>(c.frames), 1e-4F) << c.frame;
  }
}

class InterpolateTransformTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    mover = SceneObject::Create("mover")->AddComponent<InterpolateTransform>();
  }
  Vector3 Position() const { return mover->GetTransform()->Position(); }
  InterpolateTransform* mover = nullptr;
};

TEST_F(InterpolateTransformTest, ATimeOfZeroPlacesAtOnce) {
  mover->InterpolateTo(Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0), 0);
  EXPECT_FALSE(mover->IsInterpolating());
  EXPECT_TRUE(Position() == Vector3(1, 2, 3));
  EXPECT_TRUE(mover->GetTransform()->Rotation() == Quaternion::Euler(0, 90, 0));
}

TEST_F(InterpolateTransformTest, ASecondsTransitionTakesASecondAtThirtyAndSixtyFrames) {
  for (float frame : {1.0F / 30, 1.0F / 60}) {
    mover->GetTransform()->SetPosition(Vector3::zero);
    mover->InterpolateTo(Vector3(10, 0, 0), Quaternion::identity, 1, Interpolator::LinearCurve);
    // Number of frames in half a second, rounded to the nearest whole: 15 at thirty frames per
    // second and 30 at sixty.
    const int frames = static_cast<int>(0.5F / frame + 0.5F);
    Step(frames, frame);
    EXPECT_NEAR(Position().x, 5, 0.05F) << frame;
    Step(frames, frame);
    // Within single-precision rounding of a second; at the latest the next frame lands.
    EXPECT_GT(mover->NormalizedTime(), 0.9999F) << frame;
    Step(1, frame);
    EXPECT_FALSE(mover->IsInterpolating()) << frame;
    EXPECT_TRUE(Position() == Vector3(10, 0, 0));
  }
}

// A new target swaps the end point but keeps the start point and the clock. The mover therefore
// leaves its old path, and x falls from about 5 back to 0 while y takes up the same progress
// towards 20.
TEST_F(InterpolateTransformTest, ANewTargetHalfwayKeepsTheProgressAndTheEndTime) {
  mover->InterpolateTo(Vector3(10, 0, 0), Quaternion::identity, 1, Interpolator::LinearCurve);
  Step(30, 1.0F / 60);
  mover->ResetInterpolateTarget(Vector3(0, 20, 0), Quaternion::identity);
  EXPECT_NEAR(mover->NormalizedTime(), 0.5F, 1e-3F);
  Step(1, 1.0F / 120);  // one more sub-step: onto the line from the start to the new target
  const float s = mover->NormalizedTime();
  EXPECT_NEAR(Position().x, 0, 1e-4F);
  EXPECT_NEAR(Position().y, 20 * s, 1e-3F);
  // Half a second, one step of 1/120 and 29 frames of 1/60 make 119/120 of a second, just short of
  // the end.
  Step(29, 1.0F / 60);
  EXPECT_TRUE(mover->IsInterpolating());
  Step(2, 1.0F / 120);  // the end time, within rounding
  EXPECT_FALSE(mover->IsInterpolating());
  EXPECT_TRUE(Position() == Vector3(0, 20, 0));
}

TEST_F(InterpolateTransformTest, StoppingJumpsToTheTargetOnlyWhenAsked) {
  mover->InterpolateTo(Vector3(10, 0, 0), Quaternion::identity, 1);
  Step(10);
  const Vector3 partway = Position();
  mover->StopInterpolating(false);
  Step(10);
  EXPECT_TRUE(Position() == partway);
  // Starts again from the partway position where the first stop left the mover.
  mover->InterpolateTo(Vector3(10, 0, 0), Quaternion::identity, 1);
  Step(10);
  mover->StopInterpolating(true);
  EXPECT_TRUE(Position() == Vector3(10, 0, 0));
}

class InstantiateChildTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    accessory = SceneObject::CreateTemplate("accessory");
    root = SceneObject::Create("chara");
    // Differs from the requested "joint_hand" in case and has a prefix before the colon; the joint
    // must be found all the same.
    joint = SceneObject::Create("ns:Joint_Hand");
    joint->GetTransform()->SetParent(root->GetTransform());
    joint->GetTransform()->SetPosition(Vector3(1, 1, 0));
    attach = root->AddComponent<InstantiateChild>();
    attach->sourceObject = accessory;
    attach->parentName = "joint_hand";
    attach->rotation = Vector3(0, 90, 0);
  }
  // Counts by the name given to clones, so other children of the joint would not disturb the
  // result.
  int Copies() const {
    int n = 0;
    for (SceneObject* child : joint->Children()) n += child->Name() == "accessory(Clone)" ? 1 : 0;
    return n;
  }
  SceneObject *accessory = nullptr, *root = nullptr, *joint = nullptr;
  InstantiateChild* attach = nullptr;
};

// The trigger is the number of direct children of the component's own object. A copy goes under
// the joint, so it does not change that number and cannot cause the next copy.
TEST_F(InstantiateChildTest, OneCopyPerChangeOfTheChildCountOnTheJoint) {
  Step();  // one direct child (the joint) since the start: one copy
  ASSERT_EQ(Copies(), 1);
  SceneObject* copy = joint->Children()[0];
  EXPECT_TRUE(copy->GetTransform()->Position() == Vector3(1, 2, 0));
  EXPECT_TRUE(copy->GetTransform()->Rotation() == Quaternion::Euler(0, 90, 0));
  Step(2);
  EXPECT_EQ(Copies(), 1);  // no change, no copy
  // Raises the root's direct children from one to two, which brings a second copy; the first one
  // is kept.
  SceneObject::Create("part")->GetTransform()->SetParent(root->GetTransform());
  Step();
  EXPECT_EQ(Copies(), 2);
}

TEST_F(InstantiateChildTest, NoJointNoTemplateOrNoNameAttachNothing) {
  attach->parentName = "joint_foot";
  Step();
  attach->parentName.clear();
  // Each new part changes the child count again. Without it the component would have no reason to
  // attach anything, and the missing name or template would go untested.
  SceneObject::Create("part")->GetTransform()->SetParent(root->GetTransform());
  Step();
  attach->parentName = "joint_hand";
  attach->sourceObject = nullptr;
  SceneObject::Create("part2")->GetTransform()->SetParent(root->GetTransform());
  Step();
  EXPECT_EQ(Copies(), 0);
}

}  // namespace
}  // namespace Corvel
