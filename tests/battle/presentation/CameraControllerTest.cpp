// The battle camera's follow controller: speed ramps, the late step on its two clocks, the
// constraints and thresholds, and the settings asset.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/CameraController.h"
#include "battle/presentation/CameraSettings.h"
#include "engine/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/rendering/Camera.h"
#include "sequencer/CutScene.h"
#include "tests/battle/FakeBattleManager.h"
#include "tests/battle/actors/ActorFixture.h"
#include "tests/battle/presentation/PresentationFixture.h"

namespace Battle::testing {
namespace {

using Presentation::CameraControlState;
using Presentation::CameraController;
using Presentation::CameraSettings;
using Presentation::FloatCameraControlValue;
namespace C = Presentation::CameraConstraints;

// The ramp is 0 before the delay, then initialValue + acceleration * (time - delay), capped at
// maxValue. With these numbers, 1.5 s gives 2 + 4 * 1 = 6, and 9 s would give 36 but is cut to 10.
TEST(CameraSpeedCurveTest, EvaluatesTheDelayedClampedRamp) {
  FloatCameraControlValue ramp;
  ramp.initialValue = 2.0f;
  ramp.maxValue = 10.0f;
  ramp.acceleration = 4.0f;
  ramp.delay = 0.5f;
  FloatCameraControlValue flat = ramp;
  // Zero acceleration does not mean staying at initialValue: such a curve jumps from 0 to maxValue
  // once the delay has passed, so `flat` reads 10 at 0.5 s where `ramp` reads 2.
  flat.acceleration = 0.0f;
  struct Case {
    const FloatCameraControlValue* curve;
    float time, speed;
  };
  // The times 0.49 and 0.5 pin the edge of the delay: the moment the delay ends already belongs to
  // the ramp.
  for (const Case& c : {Case{&ramp, 0.0f, 0.0f}, Case{&ramp, 0.49f, 0.0f}, Case{&ramp, 0.5f, 2.0f}, Case{&ramp, 1.5f, 6.0f},
                        Case{&ramp, 9.0f, 10.0f}, Case{&flat, 0.4f, 0.0f}, Case{&flat, 0.5f, 10.0f},
                        Case{&flat, 3.0f, 10.0f}})
    EXPECT_FLOAT_EQ(c.curve->Evaluate(c.time), c.speed) << c.time;
}

// Besides loading the asset, this checks the static accessors the controller's tests rely on; a
// maxValue of zero would leave the camera unable to move, turn or zoom.
TEST(CameraSettingsTest, TheBuiltInAssetLoadsWithItsIdleState) {
  auto asset = engine::Resources::Load<CameraSettings>(CameraSettings::kResourcePath);
  ASSERT_TRUE(asset);
  EXPECT_GT(CameraSettings::moveSpeed().maxValue, 0.0f);
  EXPECT_GT(CameraSettings::rotationSpeed().maxValue, 0.0f);
  EXPECT_GT(CameraSettings::zoomSpeed().maxValue, 0.0f);
  EXPECT_FLOAT_EQ(CameraSettings::moveThreshold(), 0.1f);
  Presentation::CameraControlData data;
  // A marker value that the lookup has to overwrite, so a call that returned true without filling
  // in `data` would be caught.
  data.fieldOfView = -1.0f;
  ASSERT_TRUE(CameraSettings::TryGetControlData(CameraControlState::Idle, data));
  EXPECT_EQ(data.fieldOfView, asset->_stateInfo[0].data.fieldOfView);
  // The value 7 has no entry. A failed lookup reports false and must not touch the output, because
  // a caller may go on using the data it already holds.
  EXPECT_FALSE(CameraSettings::TryGetControlData(static_cast<CameraControlState>(7), data));
  EXPECT_EQ(data.fieldOfView, asset->_stateInfo[0].data.fieldOfView);  // left unchanged
}

// Fixture for the controller alone, without a BattleCamera: the tests set the targets themselves,
// and nothing else picks a target or switches the controller off.
class CameraControllerTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // One enemy has to stand in the battle, since the controller leaves the camera where it is
    // when there is nobody to target.
    enemy = Make(Data(ActorType::Zako, "goblin"));
    target = engine::SceneObject::Create("target")->GetTransform();
    other = engine::SceneObject::Create("other")->GetTransform();
    auto* object = engine::SceneObject::Create("rig");
    controller = object->AddComponent<CameraController>();
    camera = engine::SceneObject::Create("lens")->AddComponent<engine::Camera>();
    camera->GetTransform()->SetParent(object->GetTransform(), false);
    // Called last: the controller was added before the camera existed below it, so it is refreshed
    // once the hierarchy is complete.
    controller->Refresh();
  }
  // Reads the transform of the rig object, which the controller moves; the lens below it only
  // inherits that movement.
  engine::Vector3 CameraAt() const { return controller->GetTransform()->Position(); }

  Actor* enemy = nullptr;
  engine::Transform* target = nullptr;
  engine::Transform* other = nullptr;
  CameraController* controller = nullptr;
  engine::Camera* camera = nullptr;
};

// time() is the clock reading at which the ramps last started. An equal value therefore means that
// no restart took place, and a greater one that a change was picked up in a later step.
TEST_F(CameraControllerTest, OnlyANewTargetOrSettingRestartsTheRamps) {
  controller->SetPositionTarget(target);
  Step(3);
  const float started = controller->time();
  // Assigning the target already in use, or null where the look-at target is already null, is not
  // a change. If it were, a caller that sets its target every frame would hold the ramps at their
  // start.
  controller->SetPositionTarget(target);
  controller->SetLookAtTarget(nullptr);
  Step(3);
  EXPECT_EQ(controller->time(), started);
  controller->SetPositionTarget(other);
  Step();
  EXPECT_GT(controller->time(), started);
  // The unary plus turns each lambda into a plain function pointer. Without it every lambda has
  // its own type and the braced list has no common element type to deduce.
  for (auto change : {+[](CameraController* c) { c->SetPositionOffset({0, 1, 0}); },
                      +[](CameraController* c) { c->SetLookAtOffset({0, 1, 0}); },
                      +[](CameraController* c) { c->SetFieldOfView(30.0f); },
                      +[](CameraController* c) { c->SetConstraints(C::FreezePositionY); }}) {
    // These steps let the previous change be applied before `before` is read, so a later time can
    // only come from the change under test.
    Step(2);
    const float before = controller->time();
    change(controller);
    Step();
    EXPECT_GT(controller->time(), before);
  }
  // The axis setters change the flags without restarting.
  Step(2);
  const float before = controller->time();
  // The rotation setter replaces only the rotation bits. FreezePositionY, left over from the last
  // entry of the loop, has to survive, which is why the expected mask holds three flags.
  controller->SetRotationConstraints(true, false, true);
  Step();
  EXPECT_EQ(controller->time(), before);
  EXPECT_EQ(controller->constraints(), C::FreezePositionY | C::FreezeRotationX | C::FreezeRotationZ);
}

// One step covers at most speed * frame time and stops at the goal when that reach is longer than
// the distance. Below the move threshold the controller does not move at all, so the camera may
// rest slightly off its goal.
TEST_F(CameraControllerTest, ALongStepLandsOnTheGoalAndAGoalInsideTheThresholdIsNeverReached) {
  // The first step after a change moves at the curve's start value.
  const float speed = CameraSettings::moveSpeed().Evaluate(0.0f);
  ASSERT_GT(speed, 0.0f);
  // The reach of the step is 0.25 * speed and the goal lies at half of that, so an unclamped step
  // would end at twice the distance.
  target->SetPosition({0.25f * speed * 0.5f, 0, 0});  // half of one quarter-second step
  controller->SetPositionTarget(target);
  Step(1, 0.25f);
  EXPECT_EQ(CameraAt(), target->Position());

  const float threshold = CameraSettings::moveThreshold();
  // The goal moves on by only half the threshold, so ten more steps must leave the camera at the
  // old spot.
  target->SetPosition({0.25f * speed * 0.5f + threshold * 0.5f, 0, 0});
  Step(10, 0.25f);
  EXPECT_FLOAT_EQ(CameraAt().x, 0.25f * speed * 0.5f);

  // A far goal is approached a step at a time, without overshooting.
  target->SetPosition({50, 0, 0});
  float last = CameraAt().x;
  // Each step may only go forward and never past 50. The check after the loop adds that the camera
  // has not arrived yet, because a jump straight to the goal would satisfy both bounds in here.
  for (int i = 0; i < 30; ++i) {
    Step();
    EXPECT_GE(CameraAt().x, last);
    EXPECT_LE(CameraAt().x, 50.0f);
    last = CameraAt().x;
  }
  EXPECT_LT(last, 50.0f);
}

// A frozen axis is not locked to the camera's present height. It uses the point stored when the
// target was assigned and still adds the offset, while the free axes keep following the target.
TEST_F(CameraControllerTest, FreezingYKeepsTheHeightTakenAtTheAssignment) {
  controller->SetPositionOffset({0, 1, -3});
  controller->SetPositionConstraints(false, true, false);
  controller->SetPositionTarget(target);  // stored point (0, 1, -3)
  // The target moves only after it was assigned, and the order matters. X and Z follow to 4 + 0
  // and 0 - 3, while Y stays at the stored 1 plus the offset 1. Moving it first would store 6 and
  // lead to 7.
  target->SetPosition({4, 5, 0});
  Step(600);
  EXPECT_NEAR(CameraAt().x, 4.0f, 0.1f);
  // Stored point + offset (2), not the target's height (6); the last tenth stays inside the threshold.
  EXPECT_NEAR(CameraAt().y, 2.0f, CameraSettings::moveThreshold());
  EXPECT_NEAR(CameraAt().z, -3.0f, 0.1f);
}

// With X and Z frozen only the heading is left. The line from (0, 0, -5) to (3, 4, 0) is (3, 4,
// 5), and dropping its height gives the expected forward (3, 0, 5), normalized.
TEST_F(CameraControllerTest, FrozenRotationAxesStayLevel) {
  controller->GetTransform()->SetPosition({0, 0, -5});
  target->SetPosition({3, 4, 0});
  controller->SetLookAtTarget(target);
  controller->SetRotationConstraints(true, false, true);
  Step(600);
  const engine::Vector3 euler = controller->GetTransform()->EulerAngles();
  // Adding 360 before fmod folds a reading of 360 to 0, so both ways of writing a level angle are
  // accepted.
  EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 1e-3f);
  EXPECT_NEAR(std::fmod(euler.z + 360.0f, 360.0f), 0.0f, 1e-3f);
  const engine::Vector3 flat = engine::Vector3(3, 0, 5).Normalized();
  EXPECT_NEAR(controller->GetTransform()->Forward().x, flat.x, 0.03f);

  // Unfrozen, it pitches up towards the target.
  controller->SetRotationConstraints(false, false, false);
  // The axis setters do not restart the ramps, so the change of flags is followed by an explicit
  // request for a new start.
  controller->SetDirty();
  Step(600);
  const engine::Vector3 look = (engine::Vector3(3, 4, 0) - engine::Vector3(0, 0, -5)).Normalized();
  EXPECT_NEAR(controller->GetTransform()->Forward().y, look.y, 0.03f);
}

TEST_F(CameraControllerTest, FieldOfViewEasesOnTheEngineClockWithoutOvershooting) {
  camera->SetFieldOfView(60.0f);
  controller->SetFieldOfView(30.0f);
  Step();
  const float first = camera->FieldOfView();
  EXPECT_LT(first, 60.0f);
  // The first frame moves the field of view by one frame's worth of the zoom curve's start value,
  // the same rule the position follows.
  EXPECT_NEAR(60.0f - first, kFrame * CameraSettings::zoomSpeed().Evaluate(0.0f), 1e-3f);
  Step(600);
  // The last step is cut to the remaining distance, so the value ends on 30 itself and does not
  // swing around it.
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 30.0f);
}

// Two conditions hold the camera still: the keep flag and the lack of a targetable enemy. A change
// made while the flag is set is not lost; it waits and is applied in the first step after the
// release.
TEST_F(CameraControllerTest, KeepCameraOrNoTargetableEnemyLeavesTheCameraWhereItIs) {
  target->SetPosition({5, 0, 0});
  controller->SetPositionTarget(target);
  controller->SetKeepCamera(true);
  Step(30);
  EXPECT_EQ(CameraAt(), engine::Vector3::zero);
  EXPECT_EQ(controller->time(), 0.0f);  // the change is still pending
  controller->SetKeepCamera(false);
  Step();
  EXPECT_GT(controller->time(), 0.0f);
  EXPECT_GT(CameraAt().x, 0.0f);

  const engine::Vector3 at = CameraAt();
  manager->ClearEnemies();
  Step(30);
  // Compared exactly, since the camera must not drift at all, although its target at x = 5 is
  // still assigned and not yet reached.
  EXPECT_EQ(CameraAt(), at);
  (void)enemy;
}

// Fixture for the whole rig: the follow controller and the cut-scene director sit on one object,
// and the BattleCamera component decides which of them drives the lens.
class BattleCameraTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    // The resource root is shared by the whole process. It is kept here so that TearDown can put
    // it back; otherwise later tests would load from this folder.
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(PresentationData().string());
    hero = Make(Data(ActorType::Player, "hero"));
    Make(Data(ActorType::Zako, "goblin"));
    auto* object = engine::SceneObject::Create("rig");
    auto* lensObject = engine::SceneObject::Create("lens");
    lensObject->GetTransform()->SetParent(object->GetTransform(), false);
    lens = lensObject->AddComponent<engine::Camera>();
    controller = object->AddComponent<CameraController>();
    director = object->AddComponent<sequencer::Director>();
    // Added after the lens, the controller and the director, so the rig finds all of them in place
    // when it starts.
    rig = object->AddComponent<Presentation::BattleCamera>();
  }
  void TearDown() override {
    engine::Resources::SetRoot(previousRoot_);
    ActorFixture::TearDown();
  }

  Actor* hero = nullptr;
  engine::Camera* lens = nullptr;
  CameraController* controller = nullptr;
  sequencer::Director* director = nullptr;
  Presentation::BattleCamera* rig = nullptr;

 private:
  std::string previousRoot_;
};

TEST_F(BattleCameraTest, TheRigIsTheSingletonAndItsCameraIsTheMainCamera) {
  EXPECT_EQ(Presentation::BattleCamera::main(), rig);
  EXPECT_EQ(rig->controller(), controller);
  EXPECT_EQ(rig->animator(), director);
  // The test never sets this tag on the lens, so finding it shows that the rig does the tagging.
  EXPECT_EQ(engine::SceneObject::FindWithTag("MainCamera"), lens->GetSceneObject());
}

// Control passes from the controller to the director inside PlayCutScene and comes back only in a
// step after the director has stopped. The rig's lookAtTarget follows whichever of the two is
// driving.
TEST_F(BattleCameraTest, ACutSceneTakesOverTheCameraUntilItHasStopped) {
  Step();
  EXPECT_EQ(rig->cameraTarget.Get(), hero);
  EXPECT_EQ(controller->positionTarget(), hero->GetTransform());
  auto cut = engine::Resources::Load<sequencer::CutScene>("cuts/swing");
  ASSERT_TRUE(cut);
  int started = 0;
  // The callback runs during PlayCutScene, so its checks see the state listeners get: the
  // controller is already off and the cut-scene target already set. The counter proves that they
  // ran.
  rig->onPlayCutScene().Add([&] {
    ++started;
    EXPECT_FALSE(controller->Enabled());
    EXPECT_EQ(rig->cutSceneTarget.Get(), hero);
  });
  // The flag is set first to show that starting a cut scene drops it; left on, it would keep the
  // controller from following once it gets the camera back.
  controller->SetKeepCamera(true);
  rig->PlayCutScene(cut.Get(), hero);
  EXPECT_EQ(started, 1);
  EXPECT_FALSE(controller->keepCamera());
  Step(10);
  EXPECT_TRUE(director->IsPlaying());
  EXPECT_FALSE(controller->Enabled());
  EXPECT_EQ(rig->lookAtTarget(), director->LookAtTarget());
  rig->Stop();
  // The handover needs this step, because the rig enables the controller while updating.
  Step();
  EXPECT_TRUE(controller->Enabled());
  EXPECT_EQ(rig->lookAtTarget(), hero->GetTransform());
}

// The unturned rig looks along +z, so the point one unit ahead of (1, 2, 3) is (1, 2, 4). There is
// no transform to look at, so lookAtTarget is null while lookAt still gives a usable point.
TEST_F(BattleCameraTest, WithNeitherDriverEnabledTheLookAtIsOneUnitAhead) {
  controller->SetEnabled(false);
  director->SetEnabled(false);
  rig->GetTransform()->SetPosition({1, 2, 3});
  const engine::Vector3 at = rig->lookAt();
  EXPECT_NEAR(at.x, 1.0f, 1e-5f);
  EXPECT_NEAR(at.y, 2.0f, 1e-5f);
  EXPECT_NEAR(at.z, 4.0f, 1e-5f);
  EXPECT_EQ(rig->lookAtTarget(), nullptr);
}

TEST_F(BattleCameraTest, AStateCopiesItsControlDataIntoTheController) {
  const auto data = *CameraSettings::GetControlData(CameraControlState::Idle);
  // A value to be overwritten, so that a match afterwards comes from the state's data.
  controller->SetFieldOfView(12.0f);
  rig->SetCurrentState(CameraControlState::Idle);
  EXPECT_EQ(controller->fieldOfView(), data.fieldOfView);
  EXPECT_EQ(controller->positionOffset(), data.positionOffset);
  // A state without data keeps the controller's data and is still recorded.
  controller->SetFieldOfView(12.0f);
  rig->SetCurrentState(static_cast<CameraControlState>(3));
  EXPECT_EQ(controller->fieldOfView(), 12.0f);
  EXPECT_EQ(static_cast<int>(rig->currentState()), 3);
}

// PrepareToFitCharacters only leaves a request. The next PlayCutScene carries it out and uses it
// up, even when it is given no cut scene.
TEST_F(BattleCameraTest, PreparedCharactersAreFittedAtTheNextCutSceneOnly) {
  struct Positions : IBattlePositionFactory {
    std::vector<engine::Vector3> MakeEnemy(const std::vector<ActorInfo>&, bool) override { return {}; }
    PositionInfo MakeCharacter(const std::vector<ActorInfo>&) override {
      PositionInfo info;
      // The test expects the hero at this end position; the (0, 0, 0) of characterFrom must not be
      // what it gets.
      info.characterTo = {{{7, 0, 1}}};
      info.characterFrom = {{{0, 0, 0}}};
      return info;
    }
  } positions;
  auto* battle = engine::SceneObject::Create("battle")->AddComponent<FakeBattleManager>();
  battle->positions = &positions;
  battle->info.rounds.emplace_back();
  app::ServiceSlot<IBattleManager>::Set(battle, battle);

  rig->PrepareToFitCharacters();
  rig->PlayCutScene(nullptr, nullptr);
  EXPECT_EQ(hero->GetTransform()->LocalPosition(), engine::Vector3(7, 0, 1));
  // The fit also moves the character's firstPosition, not only its transform.
  EXPECT_EQ(hero->firstPosition, engine::Vector3(7, 0, 1));
  // Moved away by hand, so a second fit would show as a jump back to (7, 0, 1).
  hero->GetTransform()->SetLocalPosition({2, 0, 2});
  rig->PlayCutScene(nullptr, nullptr);
  EXPECT_EQ(hero->GetTransform()->LocalPosition(), engine::Vector3(2, 0, 2));
  // `positions` is a local variable, so the pointer to it is cleared before it goes out of scope.
  battle->positions = nullptr;
}

// The presentation object forwards to the rig. One PlayCutScene call has to raise both events
// exactly once, and the keep flag set on the presentation has to arrive at the controller.
TEST_F(BattleCameraTest, ThePresentationObjectDrivesTheRig) {
  auto* presentation = engine::SceneObject::Create("presentation")->AddComponent<Presentation::BattlePresentation>();
  auto* parent = engine::SceneObject::Create("parent")->GetTransform();
  rig->_cameraParent = parent;
  EXPECT_EQ(presentation->cameraParent(), parent);
  int rigStarts = 0, presentationStarts = 0;
  rig->onPlayCutScene().Add([&] { ++rigStarts; });
  presentation->onPlayCutScene().Add([&] { ++presentationStarts; });

  auto cut = engine::Resources::Load<sequencer::CutScene>("cuts/swing");
  presentation->PlayCutScene(cut.Get(), hero);
  EXPECT_EQ(rigStarts, 1);
  EXPECT_EQ(presentationStarts, 1);
  EXPECT_FALSE(controller->Enabled());
  EXPECT_TRUE(director->IsPlaying());
  presentation->SetKeepCamera(true);
  EXPECT_TRUE(controller->keepCamera());
  EXPECT_TRUE(presentation->keepCamera());
}

// When the hero retires, the rig moves both the follow and the look-at target to the ally. The
// handover must happen once: swapping targets back and forth would restart the ramps each frame
// and hold the camera at its start speed.
TEST_F(BattleCameraTest, ARetiredMainAttackerHandsTheCameraToTheFirstStandingCharacterOnce) {
  Actor* ally = Make(Data(ActorType::Player, "ally"));
  ToIdle();
  hero->stateMachine()->SetState(ActorState::Dead);
  Step(2);
  ASSERT_TRUE(hero->IsRetire());
  EXPECT_EQ(rig->cameraTarget.Get(), ally);
  EXPECT_EQ(controller->positionTarget(), ally->GetTransform());
  EXPECT_EQ(controller->lookAtTarget(), ally->GetTransform());
  // The targets no longer change every frame, so the ramps run on.
  const float started = controller->time();
  Step(5);
  EXPECT_EQ(controller->time(), started);
}

}  // namespace
}  // namespace Battle::testing
