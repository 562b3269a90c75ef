/*
 * Tests cut scenes as assets: reading from JSON, default values, writing back, cloning, and what
 * presets contribute to the event list. Most tests read a text with ReadCutScene and inspect the
 * result, or sample a scene built in place with GetEvents. The fixture class points the resource
 * root at the test data, so preset references in the JSON resolve there. The last test runs
 * without that fixture and checks the speed table of the camera settings.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "sequencer/CutScene.h"
#include "tests/sequencer/CutSceneTestSupport.h"

namespace sequencer {
namespace {

using engine::Vector3;
using testing::ReadData;

class CutSceneAssetTest : public testing::CutSceneTest {};

TEST_F(CutSceneAssetTest, ANewCutSceneHasItsDefaultsAndYieldsNothing) {
  CutScene scene;
  EXPECT_EQ(scene.time, 0);
  EXPECT_FALSE(scene.loopTime);
  EXPECT_EQ(scene.transform.scale.defaultValue, Vector3(1, 1, 1));
  EXPECT_EQ(scene.camera.fieldOfView.defaultValue, 60);
  EXPECT_EQ(scene.camera.moveSpeed.defaultValue, 1);
  EXPECT_EQ(scene.camera.rotateSpeed.defaultValue, 1);
  EXPECT_EQ(scene.camera.positionTarget.defaultValue, "");
  EXPECT_EQ(scene.camera.constraints.defaultValue, BodyConstraints::None);
  EXPECT_EQ(scene.lookAtCamera.mode, LOOK_AT_CAMERA_MODE::STANDARD);
  EXPECT_EQ(scene.fieldOfView16, FieldOfViewType::Plus0);
  LookAtCameraTrack lookAt;
  EXPECT_EQ(lookAt.target, "self");
  EXPECT_EQ(lookAt.distance.from, 3);
  RotateCameraTrack rotate;
  EXPECT_EQ(rotate.axis.from, Vector3(0, 1, 0));

  CutSceneEvents events;
  // The list is not cleared between the samples, so the emptiness check below covers all three
  // times.
  for (float t : {0.0F, 0.5F, 10.0F}) EXPECT_FALSE(scene.GetEvents(t, events));
  EXPECT_TRUE(events.empty());
}

TEST_F(CutSceneAssetTest, EveryFieldLoadsFromTheFixture) {
  // The second argument becomes the scene's name.
  auto scene = ReadCutScene(ReadData("cutscene_full.json"), "full");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->Name(), "full");
  EXPECT_EQ(scene->length, 3.5F);
  EXPECT_EQ(scene->Time(), 3.5F);
  EXPECT_TRUE(scene->loopTime);
  EXPECT_EQ(scene->cycleOffset, 0.5F);

  const auto& position = scene->transform.position;
  EXPECT_TRUE(position.enabled);
  EXPECT_EQ(position.defaultValue, Vector3(1, 2, 3));
  // ASSERT rather than EXPECT on the size, because the indexed reads that follow would run past a
  // shorter vector.
  ASSERT_EQ(position.keyframes.size(), 2U);
  EXPECT_EQ(position.keyframes[1].time, 2);
  EXPECT_EQ(position.keyframes[1].value, Vector3(0, 2, 0));
  ASSERT_EQ(position.transitions.size(), 1U);
  EXPECT_EQ(position.transitions[0].to.time, 1.5F);
  EXPECT_EQ(position.transitions[0].to.value, Vector3(4, 0, 0));
  EXPECT_TRUE(position.transitions[0].useCurve);
  EXPECT_EQ(position.transitions[0].curve.Length(), 2);
  // A disabled timeline still keeps the default value it was loaded with.
  EXPECT_FALSE(scene->transform.rotation.enabled);
  EXPECT_EQ(scene->transform.rotation.defaultValue, Vector3(0, 90, 0));
  EXPECT_EQ(scene->transform.scale.defaultValue, Vector3(2, 2, 2));

  EXPECT_EQ(scene->camera.fieldOfView.keyframes[0].value, 30);
  EXPECT_EQ(scene->camera.positionTarget.keyframes[0].value, "target");
  EXPECT_EQ(scene->camera.lookAtTarget.defaultValue, "tag:Enemy[0]");
  EXPECT_EQ(scene->camera.constraints.keyframes[0].value, BodyConstraints::FreezeRotation);

  ASSERT_EQ(scene->fixedCamera.tracks.size(), 1U);
  EXPECT_EQ(scene->fixedCamera.tracks[0].name, "wide");
  EXPECT_EQ(scene->fixedCamera.tracks[0].data.position, Vector3(0, 2, -6));
  const RelativeCameraTrack& relative = scene->relativeCamera.tracks[0].data;
  EXPECT_EQ(relative.target, "self");
  EXPECT_TRUE(relative.reflectX);
  EXPECT_EQ(relative.positionOffset.to, Vector3(2, 1, -2));
  EXPECT_EQ(scene->rotateCamera.tracks[0].data.angle.to, 180);
  EXPECT_EQ(scene->rotateCamera.tracks[0].data.axis.from, Vector3(0, 1, 0)) << "left out: the record's default";
  EXPECT_EQ(scene->lookAtCamera.mode, LOOK_AT_CAMERA_MODE::FIT_ALIVE_CHARACTERS);
  EXPECT_EQ(scene->lookAtCamera.tracks[0].data.target, "tag:Left");
  EXPECT_EQ(scene->vibrationSuppression.tracks[0].data.mode, VibrationSuppressionMode::Level3);
  EXPECT_FALSE(scene->intensiveLine.enabled);
  EXPECT_EQ(scene->intensiveLine.tracks[0].data.offset, Vector3(0, 1, 0));

  ASSERT_EQ(scene->presets.size(), 2U);
  EXPECT_EQ(scene->presets[0].name, "opening");
  EXPECT_EQ(scene->presets[1].time, 1.25F);
  // Preset data is held through a base type, so the cast proves which concrete asset the reference
  // resolved to; a null result here would make the next read invalid.
  auto* wide = dynamic_cast<FixedCamera*>(scene->presets[0].data.Get());
  ASSERT_NE(wide, nullptr);
  EXPECT_EQ(wide->data.position, Vector3(0, 3, -8));
  ASSERT_NE(dynamic_cast<RelativeCamera*>(scene->presets[1].data.Get()), nullptr);

  EXPECT_EQ(scene->fieldOfView16, FieldOfViewType::Plus10);
  EXPECT_EQ(scene->fieldOfView4, FieldOfViewType::Minus10);
  EXPECT_EQ(scene->fieldOfView2, FieldOfViewType::Minus25);
}

TEST_F(CutSceneAssetTest, FieldsLeftOutKeepTheirDefaultsAtEveryDepth) {
  auto scene = ReadCutScene(ReadData("cutscene_partial.json"), "partial");
  ASSERT_TRUE(scene);
  EXPECT_EQ(scene->Time(), 2);
  // The enabled flag and the default value are independent: the timeline is on while its default
  // stays at the built-in 1.
  EXPECT_TRUE(scene->camera.moveSpeed.enabled);
  EXPECT_EQ(scene->camera.moveSpeed.defaultValue, 1);
  EXPECT_EQ(scene->camera.fieldOfView.defaultValue, 60);
  EXPECT_EQ(scene->fixedCamera.tracks[0].data.duration, 0);
  EXPECT_EQ(scene->fixedCamera.tracks[0].data.rotation, Vector3(0, 0, 0));
  EXPECT_EQ(scene->lookAtCamera.tracks[0].data.target, "self");
  EXPECT_EQ(scene->lookAtCamera.tracks[0].data.distance.from, 3);
  EXPECT_EQ(scene->transform.scale.defaultValue, Vector3(1, 1, 1));
}

TEST_F(CutSceneAssetTest, WhatIsWrittenReadsBackTheSame) {
  auto scene = ReadCutScene(ReadData("cutscene_full.json"), "full");
  ASSERT_TRUE(scene);
  // The comparison is made on JSON: text to scene to JSON, then that JSON through the same path
  // again. A non-default field that the writer emits but the reader drops would make the two
  // differ.
  const nlohmann::json written = WriteCutScene(*scene);
  auto again = ReadCutScene(written.dump(), "again");
  ASSERT_TRUE(again);
  EXPECT_EQ(WriteCutScene(*again), written);
  // The preset is written as a reference, not as a copy, so both scenes point to one object.
  EXPECT_EQ(again->presets[0].data.Get(), scene->presets[0].data.Get()) << "the same shared preset";

  // A clone of the asset copies every field too.
  std::unique_ptr<CutScene> clone = engine::CloneAsset(*scene);
  ASSERT_TRUE(clone);
  EXPECT_EQ(WriteCutScene(*clone), written);
}

TEST_F(CutSceneAssetTest, AMalformedAssetGivesNoneAndALogLine) {
  // The cases are, in order, an empty text, a root that is no object, a string where a number
  // belongs, an array where a deeply nested number belongs, a preset asset that cannot be found,
  // and a number too large for the enum's integer.
  const std::vector<std::string> texts{
      "", "[]", "{\"time\": \"long\"}", "{\"camera\": {\"fieldOfView\": {\"keyframes\": [{\"time\": []}]}}}",
      "{\"presets\": [{\"data\": {\"asset\": \"presets/Missing\", \"kind\": \"data\", \"type\": \"sequencer.FixedCamera\"}}]}",
      "{\"fieldOfView16\": 1e20}"};
  for (const std::string& text : texts) {
    // Clearing first ties the error line found below to this text and not to the one before.
    engine::Debug::ClearMessages();
    EXPECT_FALSE(ReadCutScene(text, "bad")) << text;
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "cut scene")) << text;
  }
}

TEST_F(CutSceneAssetTest, FieldOfViewTypesGiveTheirFactorsAndAnOutOfRangeOneNone) {
  // The cases follow steps of 0.05, upwards from value 1 and downwards from value 6: 5 gives 1 + 5
  // * 0.05 = 1.25 and 10 gives 1 - 5 * 0.05 = 0.75. Zero and values outside the range give 1.
  const std::vector<std::pair<int, float>> cases{{0, 1},     {1, 1.05F}, {5, 1.25F}, {6, 0.95F},
                                                 {10, 0.75F}, {11, 1},    {-1, 1},    {1000, 1}};
  for (auto [value, factor] : cases)
    EXPECT_FLOAT_EQ(FieldOfViewFactor(static_cast<FieldOfViewType>(value)), factor) << value;
  auto scene = ReadCutScene("{\"fieldOfView16\": 42}", "odd");
  ASSERT_TRUE(scene) << "stored as it is";
  EXPECT_FLOAT_EQ(FieldOfViewFactor(scene->fieldOfView16), 1);
}

TEST_F(CutSceneAssetTest, PresetsOfRelativeAndRotateCamerasPlayAsFixedCameras) {
  auto side = engine::Resources::Load<RelativeCamera>("presets/Side");
  ASSERT_TRUE(side);
  CutScene scene;
  TrackPresetNode node;
  node.time = 1;
  node.data = side.Get();
  scene.presets.push_back(node);
  CutSceneEvents events;
  scene.GetEvents(1, events);
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(4, 1, 0), testing::Rot(0, -90, 0)}));
  events.clear();
  scene.GetEvents(1.5F, events);
  EXPECT_TRUE(events.empty()) << "only on enter";

  RotateCamera rotate;
  rotate.data.position = Vector3(1, 1, 1);
  scene.presets[0].data = &rotate;
  // The node was entered above, so without the reset a second sample at time 1 would add nothing.
  scene.Reset();
  scene.GetEvents(1, events);
  EXPECT_EQ(events, (CutSceneEvents{testing::Pos(1, 1, 1), testing::Rot(0, 0, 0)}));
}

TEST_F(CutSceneAssetTest, AnEnemyCutSceneStillLoadsAsADataAssetWithItsLength) {
  // The asset holds another type; asking for it as a cut scene gives null instead of a wrongly
  // typed pointer.
  auto* scene = dynamic_cast<CutScene*>(engine::Resources::LoadAs("presets/Wide", engine::Resources::Kind::Data,
                                                                  &engine::TypeRegistry::Of<CutScene>()));
  EXPECT_EQ(scene, nullptr) << "another type's asset is no cut scene";
  auto parsed = ReadCutScene("{\"length\": 2.5}", "em012");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->length, 2.5F);
}

TEST(CameraControlSettingsTest, TheBuiltInSettingsGiveEachLevelItsSpeed) {
  // This test has no fixture class, so it resets the world itself.
  engine::World::Reset();
  auto* settings = CameraControlSettings::Instance();
  ASSERT_NE(settings, nullptr);
  const std::vector<std::pair<VibrationSuppressionMode, float>> levels{
      {VibrationSuppressionMode::Level1, 2},   {VibrationSuppressionMode::Level2, 1.5F},
      {VibrationSuppressionMode::Level3, 1},   {VibrationSuppressionMode::Level4, 0.5F},
      {VibrationSuppressionMode::Level5, 0.01F}};
  for (auto [mode, speed] : levels) EXPECT_FLOAT_EQ(CameraControlSettings::GetSpeed(mode), speed);
  // No entry exists for 7; -1 is the result that means no speed was found.
  EXPECT_EQ(CameraControlSettings::GetSpeed(static_cast<VibrationSuppressionMode>(7)), -1);

  // A directly constructed object also carries five levels, the last at index 4 with 0.01.
  CameraControlSettings fresh;
  ASSERT_EQ(fresh.vibrationSuppressions.size(), 5U);
  EXPECT_FLOAT_EQ(fresh.vibrationSuppressions[4].speed, 0.01F);
}

}  // namespace
}  // namespace sequencer
