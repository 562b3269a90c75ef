/*
 * Checks the events that several kinds of cut-scene track produce and how a whole scene combines
 * them. Tracks are driven either directly through OnEnter, OnUpdate and OnExit, or through a
 * TrackNode, which decides from the time which of these to call. Results are appended to an event
 * list, so tests clear it or use a new one between samples. The focus-line track differs: it acts
 * on scene objects and reaches the battle camera through a service slot.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/rendering/ParticleSystem.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/CutScene.h"
#include "sequencer/IBattleCamera.h"
#include "sequencer/IntensiveLineController.h"
#include "tests/sequencer/CutSceneTestSupport.h"

namespace sequencer {
namespace {

using engine::Vector3;

void ExpectNear(const EventArgument& argument, const Vector3& expected) {
  // A failed ASSERT returns from this helper alone; the calling test goes on.
  ASSERT_TRUE(std::holds_alternative<Vector3>(argument));
  const Vector3 v = std::get<Vector3>(argument);
  EXPECT_NEAR(v.x, expected.x, 1e-4);
  EXPECT_NEAR(v.y, expected.y, 1e-4);
  EXPECT_NEAR(v.z, expected.z, 1e-4);
}

template <class TrackT>
CutSceneEvents Enter(TrackT& track, float t = 0) {
  CutSceneEvents events;
  track.OnEnter(events);
  // At a time above zero the entering events are dropped and the update's remain; at zero both are
  // returned.
  if (t > 0) events.clear();
  track.OnUpdate(t, events);
  return events;
}

class CutSceneTracksTest : public engine::testing::EngineTest {};

TEST_F(CutSceneTracksTest, AFixedCameraSpeaksOnlyWhenEntered) {
  TrackNode<FixedCameraTrack> node;
  node.data.duration = 2;
  node.data.position = Vector3(1, 2, 3);
  node.data.rotation = Vector3(0, 45, 0);
  CutSceneEvents events;
  node.GetEvents(0, events);
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(1, 2, 3), testing::Rot(0, 45, 0)}));
  for (float t : {0.5F, 1.0F, 2.0F, 3.0F}) {
    events.clear();
    node.GetEvents(t, events);
    EXPECT_TRUE(events.empty()) << t;
  }
}

TEST_F(CutSceneTracksTest, RotateAndLookAtCamerasPlaceTheCameraAroundTheTarget) {
  RotateCameraTrack rotate;
  rotate.target = "self";
  rotate.center = Vector3Transition(Vector3(0, 1, 0));
  rotate.angle = FloatTransition(180.0F);
  rotate.distance = FloatTransition(5.0F);
  CutSceneEvents events;
  rotate.OnEnter(events);
  EXPECT_EQ(events, (CutSceneEvents{testing::Rot(0, 0, 0),
                                    {CameraEventType::PositionTarget, std::string("self")},
                                    {CameraEventType::LookAtTarget, std::string("self")},
                                    {CameraEventType::MoveSpeed, 0.0F},
                                    {CameraEventType::RotateSpeed, 0.0F}}));
  events.clear();
  rotate.OnUpdate(0.3F, events);
  ASSERT_EQ(events.size(), 2U);
  // Angle 180 puts the camera 5 along z from the centre, and angle 0, checked next, puts it at -5,
  // in line with z = -distance * cos(angle).
  ExpectNear(events[0].argument, Vector3(0, 1, 5));
  EXPECT_EQ(events[1], (CutSceneEvent{CameraEventType::LookAt, Vector3(0, 1, 0)}));
  rotate.angle = FloatTransition(0.0F);
  events.clear();
  rotate.OnUpdate(0.3F, events);
  ExpectNear(events[0].argument, Vector3(0, 1, -5));

  LookAtCameraTrack lookAt;
  lookAt.lookAt = Vector3Transition(Vector3(0, 1, 0));
  events.clear();
  lookAt.OnEnter(events);
  ASSERT_EQ(events.size(), 5U);
  EXPECT_EQ(events[4], (CutSceneEvent{CameraEventType::ZoomSpeed, 0.0F}));
  events.clear();
  lookAt.OnUpdate(0, events);
  ASSERT_EQ(events.size(), 3U);
  // The distance is left at its default of 3, and the yaw of 180 turns the camera back towards the
  // look-at point.
  ExpectNear(events[0].argument, Vector3(0, 1, 3));
  ExpectNear(events[1].argument, Vector3(0, 180, 0));
  EXPECT_EQ(events[2], (CutSceneEvent{CameraEventType::LookAt, Vector3(0, 1, 0)}));
}

TEST_F(CutSceneTracksTest, ARelativeCameraMirrorsOnlyItsPositionAndOnlyWhenAskedAtRandom) {
  RelativeCameraTrack track;
  track.positionOffset = Vector3Transition(Vector3(2, 1, -3));
  track.lookAtOffset = Vector3Transition(Vector3(1, 0, 0));
  CutSceneEvents events = Enter(track);
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(2, 1, -3), {CameraEventType::LookAt, Vector3(1, 0, 0)}}))
      << "no target: no target events";

  track.reflectX = true;
  track.target = "self";
  std::set<float> xs;
  // A fixed seed makes the 32 draws repeatable; they are enough for both the plain and the
  // mirrored x to turn up.
  engine::Random::InitState(7);
  for (int i = 0; i < 32; ++i) {
    events = Enter(track);
    ASSERT_EQ(events.size(), 4U);
    // The two target events now come first, which moves the position to index 2.
    xs.insert(std::get<Vector3>(events[2].argument).x);
    EXPECT_EQ(events[3].argument, EventArgument(Vector3(1, 0, 0)));
  }
  EXPECT_EQ(xs, (std::set<float>{-2, 2}));
}

TEST_F(CutSceneTracksTest, ControlTracksSampleTheirTimelinesAtTheirOwnTimes) {
  CameraControlTrack camera;
  camera.duration = 4;
  camera.camera.fieldOfView.enabled = true;
  camera.camera.fieldOfView.keyframes = {FloatKeyframe(0, 10), FloatKeyframe(1, 20), FloatKeyframe(2, 30)};
  CutSceneEvents events;
  // The camera track scales the given time by its duration: 0.25 * 4 = 1, the keyframe with 20.
  // Unscaled, 0.25 would fall before that keyframe.
  camera.OnUpdate(0.25F, events);
  EXPECT_EQ(events, (CutSceneEvents{{CameraEventType::FieldOfView, 20.0F}}));

  TransformControlTrack transform;
  transform.duration = 8;
  transform.transform.position.enabled = true;
  transform.transform.position.keyframes = {Vector3Keyframe(0, Vector3(0, 0, 0)), Vector3Keyframe(0.25F, Vector3(1, 1, 1)),
                                            Vector3Keyframe(0.5F, Vector3(2, 2, 2))};
  events.clear();
  // This track does not scale the time: 0.25 selects the keyframe at 0.25. Scaled by 8 it would be
  // 2, past the last keyframe at 0.5.
  transform.OnUpdate(0.25F, events);
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(1, 1, 1)}));
}

// Its resource root is the fixture folder, which holds no camera settings; the tests on the plain
// engine fixture keep the usual root.
class VibrationSuppressionTest : public testing::CutSceneTest {};

TEST_F(CutSceneTracksTest, ShakeSuppressionLimitsTheCameraUntilItsEndAndClearsTheLimitsOnEveryLaterFrame) {
  TrackNode<VibrationSuppressionTrack> node;
  node.data.duration = 1;
  node.data.mode = VibrationSuppressionMode::Level3;
  std::vector<CutSceneEvents> frames;
  for (float t : {0.0F, 0.5F, 1.0F, 1.5F, 2.0F}) {
    CutSceneEvents events;
    node.GetEvents(t, events);
    frames.push_back(events);
  }
  const CutSceneEvents limit{{CameraEventType::MoveSpeed, 1.0F}, {CameraEventType::RotateSpeed, 1.0F}};
  const CutSceneEvents clear{{CameraEventType::MoveSpeed, 0.0F}, {CameraEventType::RotateSpeed, 0.0F}};
  // Entering at 0 sends the limit, 0.5 and 1 send nothing because the end still counts as inside,
  // and each sample beyond it sends the clearing pair of zeros again.
  EXPECT_EQ(frames, (std::vector<CutSceneEvents>{limit, {}, {}, clear, clear}));

  VibrationSuppressionTrack missing;
  missing.mode = static_cast<VibrationSuppressionMode>(9);
  CutSceneEvents events;
  missing.OnEnter(events);
  EXPECT_TRUE(events.empty()) << "a level the settings lack gives -1: nothing";
  // The exit sends its zeros even though entering sent nothing.
  missing.OnExit(events);
  EXPECT_EQ(events, clear);
}

TEST_F(VibrationSuppressionTest, WithoutTheSettingsEveryLevelGivesMinusOneAndIsLookedForAgain) {
  EXPECT_EQ(CameraControlSettings::GetSpeed(VibrationSuppressionMode::Level1), -1) << "the fixture root has none";
  engine::Resources::SetRoot(std::string(GAME_SOURCE_DIR) + "/resources");
  // A failed lookup is not remembered, so the settings are found once the root has them. The
  // teardown puts the earlier root back.
  EXPECT_EQ(CameraControlSettings::GetSpeed(VibrationSuppressionMode::Level1), 2);
}

// Stands in for the battle camera until it exists: a camera object and a look-at target.
class RecordingBattleCamera : public IBattleCamera {
 public:
  engine::Ref<engine::Transform> camera;
  engine::Ref<engine::Transform> target;
  int cameraAsked = 0;
  engine::Transform* CameraTransform() override {
    ++cameraAsked;
    return camera.Get();
  }
  engine::Transform* LookAtTarget() override { return target.Get(); }
};

TEST_F(CutSceneTracksTest, AFocusLineTrackHangsItsEffectUnderTheCameraCentredOnTheTargetUntilItsExit) {
  engine::SceneObject* prototype = engine::SceneObject::CreateTemplate("FocusLines");
  prototype->AddComponent<engine::ParticleSystem>();
  prototype->AddComponent<IntensiveLineController>()->distance = 2;
  auto camera = std::make_shared<RecordingBattleCamera>();
  engine::SceneObject* cameraObject = engine::SceneObject::Create("BattleCamera");
  camera->camera = cameraObject->GetTransform();
  engine::SceneObject* targetObject = engine::SceneObject::Create("Target");
  targetObject->GetTransform()->SetPosition(Vector3(0, 0, 10));
  camera->target = targetObject->GetTransform();
  app::ServiceSlot<IBattleCamera>::Set(camera);

  IntensiveLineTrack track;
  track.duration = 1.5F;
  track.template_ = prototype;
  track.offset = Vector3(0, 10, 0);
  CutSceneEvents events;
  track.OnEnter(events);
  EXPECT_TRUE(events.empty());
  IntensiveLineController* controller = track.Controller();
  ASSERT_NE(controller, nullptr);
  EXPECT_EQ(controller->GetTransform()->Parent(), cameraObject->GetTransform());
  auto* emitter = controller->GetComponent<engine::ParticleSystem>();
  // The track's duration is used for both the emitter's length and the particle lifetime.
  EXPECT_EQ(emitter->Duration(), 1.5F);
  EXPECT_EQ(emitter->StartLifetime(), 1.5F);
  EXPECT_TRUE(emitter->IsPlaying());

  // The position is read after a step, in which the controller places itself.
  Step();
  const Vector3 placed = controller->GetTransform()->Position();
  // The controller sits at distance 2 from the camera at the origin. The direction (0, 10, 10) has
  // equal y and z parts, so each is 2 / sqrt(2), about 1.414.
  const float half = 2.0F / std::sqrt(2.0F);
  EXPECT_NEAR(placed.y, half, 1e-4) << "towards target + offset (0, 10, 10)";
  EXPECT_NEAR(placed.z, half, 1e-4);

  // Taken before the exit, since the track gives no controller afterwards; the reference turns
  // false once the object is destroyed.
  engine::Ref<engine::SceneObject> effect = controller->GetSceneObject();
  track.OnExit(events);
  // A repeated exit has to be harmless, because a node exits its track on each frame past the end.
  track.OnExit(events);
  Step();
  EXPECT_FALSE(effect);
  EXPECT_EQ(track.Controller(), nullptr);

  IntensiveLineTrack empty;
  empty.OnEnter(events);
  EXPECT_EQ(empty.Controller(), nullptr) << "no template: nothing starts";
}

TEST_F(CutSceneTracksTest, ACutSceneAppendsItsTimelinesInTheFixedOrderAndSkipsDisabledOnes) {
  CutScene scene;
  // Neither this timeline nor the move speed has keyframes, so each yields its default value at
  // each sample.
  scene.transform.position.enabled = true;
  scene.camera.moveSpeed.enabled = true;
  FixedCameraNode fixed;
  fixed.data.position = Vector3(1, 0, 0);
  scene.fixedCamera.tracks.push_back(fixed);
  scene.fixedCamera.enabled = true;
  VibrationSuppressionNode quiet;
  scene.vibrationSuppression.tracks.push_back(quiet);  // disabled timeline
  FixedCamera preset;
  preset.data.position = Vector3(9, 9, 9);
  TrackPresetNode presetNode;
  presetNode.data = &preset;
  scene.presets.push_back(presetNode);

  CutSceneEvents events;
  EXPECT_TRUE(scene.GetEvents(0, events));
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(0, 0, 0),
                                    {CameraEventType::MoveSpeed, 1.0F},
                                    testing::Pos(1, 0, 0),
                                    testing::Rot(0, 0, 0),
                                    testing::Pos(9, 9, 9),
                                    testing::Rot(0, 0, 0)}));
  events.clear();
  scene.GetEvents(0.5F, events);
  // The two are the position and move-speed defaults; the fixed camera and the preset send theirs
  // on entering.
  EXPECT_EQ(events.size(), 2U) << "tracks entered once";
  scene.Reset();
  events.clear();
  scene.GetEvents(0.5F, events);
  // Two defaults plus two events from the fixed camera and two from the preset; both are entered
  // though the first sample comes after their start.
  EXPECT_EQ(events.size(), 6U) << "a reset scene enters its tracks again";
}

}  // namespace
}  // namespace sequencer
