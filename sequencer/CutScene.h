#pragma once
// The cut-scene data asset: how long a camera performance lasts, whether it loops, and the
// timelines that, sampled at a time, yield its camera and transform events. The battle's
// resource cache loads it from the enemy cut-scene bundles; the director samples it.
// Stored form: docs beside the fixtures (tests/sequencer/data/README.md).
#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/RecordList.h"
#include "sequencer/CutSceneEvents.h"
#include "sequencer/Keyframes.h"
#include "sequencer/Tracks.h"

namespace sequencer {

enum class FieldOfViewType : int32_t {
  Plus0 = 0,
  Plus5 = 1,
  Plus10 = 2,
  Plus15 = 3,
  Plus20 = 4,
  Plus25 = 5,
  Minus5 = 6,
  Minus10 = 7,
  Minus15 = 8,
  Minus20 = 9,
  Minus25 = 10,
};

// The factor a type applies to the field of view; 1 (unchanged) for Plus0 and for a stored
// value outside the enumeration.
float FieldOfViewFactor(FieldOfViewType type);

class CutScene : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CutScene";

  float length = 0;  // the duration under its earlier name, still in older bundles
  float time = 0;    // seconds
  bool loopTime = false;
  float cycleOffset = 0;
  TransformTimeline transform;
  CameraTimeline camera;
  FixedCameraTimeline fixedCamera;
  RelativeCameraTimeline relativeCamera;
  RotateCameraTimeline rotateCamera;
  LookAtCameraTimeline lookAtCamera;
  VibrationSuppressionTimeline vibrationSuppression;
  IntensiveLineTimeline intensiveLine;
  engine::RecordList<TrackPresetNode> presets;
  FieldOfViewType fieldOfView16 = FieldOfViewType::Plus0;
  FieldOfViewType fieldOfView4 = FieldOfViewType::Plus0;
  FieldOfViewType fieldOfView2 = FieldOfViewType::Plus0;

  float Time() const { return time; }

  // Fixed, relative, rotate, look-at; then shake suppression and focus lines.
  const std::array<ITimeline*, 4>& cameraTimelines();
  const std::array<ITimeline*, 2>& extraTimelines();

  // Appends every event at that time: transform, camera, the enabled track timelines in their
  // order, then every preset node. True when the list is not empty afterwards.
  bool GetEvents(float time, CutSceneEvents& events);
  // Leaves the track timelines and presets not entered; keyframe timelines reset themselves
  // when time goes backwards.
  void Reset();
  // The cut scene to play in place of this one: for a look-at timeline that fits the living
  // characters, the battle's cut scene for their count (none when it has none for that count)
  // once they stand at their party positions; otherwise this one.
  CutScene* findSpecialReplacement();

  // The stored fields, one list for reading, cloning and writing.
  static void Fields(auto&& field) {
    field("length", &CutScene::length);
    field("time", &CutScene::time);
    field("loopTime", &CutScene::loopTime);
    field("cycleOffset", &CutScene::cycleOffset);
    field("transform", &CutScene::transform);
    field("camera", &CutScene::camera);
    field("fixedCamera", &CutScene::fixedCamera);
    field("relativeCamera", &CutScene::relativeCamera);
    field("rotateCamera", &CutScene::rotateCamera);
    field("lookAtCamera", &CutScene::lookAtCamera);
    field("vibrationSuppression", &CutScene::vibrationSuppression);
    field("intensiveLine", &CutScene::intensiveLine);
    field("presets", &CutScene::presets);
    field("fieldOfView16", &CutScene::fieldOfView16);
    field("fieldOfView4", &CutScene::fieldOfView4);
    field("fieldOfView2", &CutScene::fieldOfView2);
  }
  static void DescribeFields(auto& f) {
    Fields([&](const char* name, auto member) { f.Field(name, member); });
  }

 private:
  std::array<ITimeline*, 4> cameraTimelines_{};
  std::array<ITimeline*, 2> extraTimelines_{};
};

// The stored form of a cut scene as JSON text: the asset's fields by name (see
// tests/sequencer/data/README.md). Preset references name data assets of the built-in
// resources: {"asset": "<path>", "kind": "data", "type": "<preset type>"}.
// Malformed text (not a JSON object, a field of the wrong shape) gives none and a log line.
std::unique_ptr<CutScene> ReadCutScene(std::string_view text, std::string_view name);
nlohmann::json WriteCutScene(const CutScene& cutScene);

}  // namespace sequencer
