/*
 * Builds cut-scene time axes in three layers. A TrackTimeline passes the queried time to its
 * nodes, each TimelineNode compares it with its own start and last query, and the node's Track
 * receives the resulting enter, update or exit call. A TrackNode owns its track by value, while a
 * TrackPresetNode borrows one from a shared asset. VisitFields and DescribeFields name the fields
 * that make up the data; run-time members such as previousTime_, sign and controller_ are left out
 * of them.
 */
#pragma once
// Tracks of a cut scene: stretches of its time axis that a node enters, updates with the
// progress 0-1 and exits, appending camera and transform events as it goes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/RecordList.h"
#include "engine/SceneObject.h"
#include "sequencer/CutSceneEvents.h"
#include "sequencer/Keyframes.h"
#include "sequencer/RecurrenceRelation.h"

namespace sequencer {

class IntensiveLineController;

// The hooks do nothing by default, so a track overrides only those it needs. TimelineNode calls
// OnEnter before the first OnUpdate, passes progress within 0-1, and may call OnExit more than
// once.
class Track {
 public:
  virtual ~Track() = default;
  // With zero, an update after the entry gets progress 1, since there is no length to divide by.
  float duration = 0;  // seconds

  float Duration() const { return duration; }
  virtual void OnEnter(CutSceneEvents&) {}
  virtual void OnUpdate(float /*t*/, CutSceneEvents&) {}
  virtual void OnExit(CutSceneEvents&) {}
};

// Calls its track's enter, update and exit as the queried time passes its start and its end.
class TimelineNode : public ITimeline, public ITimelineNode {
 public:
  std::string name;  // an editor label
  float time = 0;    // the track's start on the cut scene's time axis

  float Time() const override { return time; }
  bool Enabled() const override { return true; }
  // Makes the next query at or after the start enter the track again. The track itself is not
  // told.
  void Reset() override { previousTime_ = -1; }
  void GetEvents(float time, CutSceneEvents& events) override;
  // May return null; GetEvents then does nothing for this node.
  virtual Track* GetTrack() = 0;

 private:
  float previousTime_ = -1;  // below 0: not entered
};

// Holds the track inside the node, so each node has its own run-time state and the pointer from
// GetTrack is good only as long as the node stays in place.
template <class TrackT>
class TrackNode : public TimelineNode {
 public:
  TrackT data;
  Track* GetTrack() override { return &data; }

  // The deduced self type lets one list of fields serve both const and mutable nodes.
  static void VisitFields(auto& self, auto&& field) {
    field("name", self.name);
    field("time", self.time);
    field("data", self.data);
  }
};

template <class NodeT>
class TrackTimeline : public ITimeline, public engine::RecordField<TrackTimeline<NodeT>> {
 public:
  // GetEvents does not test this flag; the caller has to ask Enabled().
  bool enabled = false;
  // Nothing here sorts the nodes by time, so list order decides the order of their events.
  engine::RecordList<NodeT> tracks;

  bool Enabled() const override { return enabled; }
  void Reset() override {
    for (NodeT& node : tracks) node.Reset();
  }
  void GetEvents(float time, CutSceneEvents& events) override {
    // Every node gets the same cut-scene time and subtracts its own start. Tracks that overlap
    // therefore all append to the list during one query.
    for (NodeT& node : tracks) node.GetEvents(time, events);
  }

  static void VisitFields(auto& self, auto&& field) {
    field("enabled", self.enabled);
    field("tracks", self.tracks);
  }
};

// --- camera tracks ---------------------------------------------------------------------------

class FixedCameraTrack : public Track, public engine::RecordField<FixedCameraTrack> {
 public:
  engine::Vector3 position;
  engine::Vector3 rotation;  // Euler degrees

  // The pose is sent on entry only; this track has no update or exit step.
  void OnEnter(CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("position", self.position);
    field("rotation", self.rotation);
  }
};

// Places the camera by offsets that change with progress, optionally flipping the x of the
// position offset.
class RelativeCameraTrack : public Track, public engine::RecordField<RelativeCameraTrack> {
 public:
  // When empty, entering sends no target events, so the track leaves the current targets alone.
  std::string target;
  Vector3Transition positionOffset;
  Vector3Transition lookAtOffset;
  bool reflectX = false;  // mirror left and right at random
  // Run-time state: OnEnter overwrites it and OnUpdate multiplies the position offset by it,
  // component by component.
  engine::Vector3 sign{1, 1, 1};

  void OnEnter(CutSceneEvents& events) override;
  void OnUpdate(float t, CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("target", self.target);
    field("positionOffset", self.positionOffset);
    field("lookAtOffset", self.lookAtOffset);
    field("reflectX", self.reflectX);
  }
};

// Moves the camera on a circle around center while looking at center. Axis, center, angle and
// distance are each evaluated anew at every update, so the circle itself can shift as the track
// plays.
class RotateCameraTrack : public Track, public engine::RecordField<RotateCameraTrack> {
 public:
  std::string target;
  // Defaults to the y axis, which gives a level orbit.
  Vector3Transition axis{engine::Vector3(0, 1, 0)};
  Vector3Transition center;
  FloatTransition angle;     // degrees
  FloatTransition distance;  // radius

  void OnEnter(CutSceneEvents& events) override;
  void OnUpdate(float t, CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("target", self.target);
    field("axis", self.axis);
    field("center", self.center);
    field("angle", self.angle);
    field("distance", self.distance);
  }
};

// Starts from the point looked at and works outwards: angle gives the direction from that point to
// the camera and distance how far along it the camera stands.
class LookAtCameraTrack : public Track, public engine::RecordField<LookAtCameraTrack> {
 public:
  std::string target = "self";
  Vector3Transition angle{engine::Vector3(0, 0, 0)};   // Euler degrees
  Vector3Transition lookAt{engine::Vector3(0, 0, 0)};  // offset from the target
  // A track with no other values set stands 3 units from its point instead of on top of it.
  FloatTransition distance{3.0F};

  void OnEnter(CutSceneEvents& events) override;
  void OnUpdate(float t, CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("target", self.target);
    field("angle", self.angle);
    field("lookAt", self.lookAt);
    field("distance", self.distance);
  }
};

// In the default settings a higher level means a lower speed, from 2.0 for Level1 down to 0.01 for
// Level5.
enum class VibrationSuppressionMode : int32_t { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3, Level5 = 4 };

// Sends the level's speed as both move and rotate speed on entry and sends zero for both on exit.
// Nothing is sent in between, so other speed events during the track are not overridden by it.
class VibrationSuppressionTrack : public Track, public engine::RecordField<VibrationSuppressionTrack> {
 public:
  VibrationSuppressionMode mode = VibrationSuppressionMode::Level1;

  void OnEnter(CutSceneEvents& events) override;
  void OnExit(CutSceneEvents& events) override;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("mode", self.mode);
  }
};

// Appends no events: it instantiates the template on entry, starts the copy's controller for the
// track's duration and destroys the copy on exit.
class IntensiveLineTrack : public Track, public engine::RecordField<IntensiveLineTrack> {
 public:
  // The trailing underscore is needed because template is a C++ keyword.
  engine::Ref<engine::SceneObject> template_;  // stored as "template"
  // Handed to the controller together with the battle camera's look-at target, or with null when
  // there is no battle camera.
  engine::Vector3 offset;

  void OnEnter(CutSceneEvents& events) override;
  void OnExit(CutSceneEvents& events) override;
  IntensiveLineController* Controller() const;

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("template", self.template_);
    field("offset", self.offset);
  }

 private:
  // The controller class is only declared in this header, so the reference is to the base type and
  // Controller() casts it back. It is set on entry and cleared on exit.
  engine::Ref<engine::Object> controller_;
};

class CameraControlTrack : public Track, public engine::RecordField<CameraControlTrack> {
 public:
  CameraTimeline camera;
  // The camera keys lie on seconds, so the progress is turned back into time: a duration of 4 and
  // a progress of 0.5 query the keys at 2.
  void OnUpdate(float t, CutSceneEvents& events) override { camera.GetEvents(Duration() * t, events); }

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("camera", self.camera);
  }
};

class TransformControlTrack : public Track, public engine::RecordField<TransformControlTrack> {
 public:
  // Stretching the duration slows this movement without touching its keys, because they are
  // queried by progress and not by seconds.
  TransformTimeline transform;
  // Its keys lie on the progress 0-1.
  void OnUpdate(float t, CutSceneEvents& events) override { transform.GetEvents(t, events); }

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("transform", self.transform);
  }
};

class BezierTrack : public Track, public engine::RecordField<BezierTrack> {
 public:
  static void VisitFields(auto& self, auto&& field) { field("duration", self.duration); }
};

// The Cox–de Boor basis N(j, n) over the knots, memoised per (j, n); curve tracks keep one.
class BSplineBasis : public RecurrenceRelation2<std::function<float(float)>> {
 public:
  explicit BSplineBasis(std::vector<float> knots);
  const std::vector<float>& Knots() const { return knots_; }

 protected:
  std::function<float(float)> GetValue(int j, int n) override;

 private:
  std::vector<float> knots_;
};

class BSplineCurveTrack : public Track, public engine::RecordField<BSplineCurveTrack> {
 public:
  engine::Vector3 from;
  engine::Vector3 to;
  std::vector<engine::Vector3> points;  // control points
  // Made with the track; nothing at play time uses it.
  std::shared_ptr<BSplineBasis> basis = std::make_shared<BSplineBasis>(std::vector<float>{0, 0.5F, 1});

  static void VisitFields(auto& self, auto&& field) {
    field("duration", self.duration);
    field("from", self.from);
    field("to", self.to);
    field("points", self.points);
  }
};

using FixedCameraNode = TrackNode<FixedCameraTrack>;
using RelativeCameraNode = TrackNode<RelativeCameraTrack>;
using RotateCameraNode = TrackNode<RotateCameraTrack>;
using LookAtCameraNode = TrackNode<LookAtCameraTrack>;
using VibrationSuppressionNode = TrackNode<VibrationSuppressionTrack>;
using IntensiveLineNode = TrackNode<IntensiveLineTrack>;
using CameraControlNode = TrackNode<CameraControlTrack>;
using TransformControlNode = TrackNode<TransformControlTrack>;
using BezierNode = TrackNode<BezierTrack>;
using BSplineCurveNode = TrackNode<BSplineCurveTrack>;

using FixedCameraTimeline = TrackTimeline<FixedCameraNode>;
using RelativeCameraTimeline = TrackTimeline<RelativeCameraNode>;
using RotateCameraTimeline = TrackTimeline<RotateCameraNode>;
using VibrationSuppressionTimeline = TrackTimeline<VibrationSuppressionNode>;
using IntensiveLineTimeline = TrackTimeline<IntensiveLineNode>;
using CameraControlTimeline = TrackTimeline<CameraControlNode>;
using TransformControlTimeline = TrackTimeline<TransformControlNode>;
using BSplineCurveTimeline = TrackTimeline<BSplineCurveNode>;

enum class LOOK_AT_CAMERA_MODE : int32_t { STANDARD = 0, FIT_ALIVE_CHARACTERS = 1 };

// Both bases bring in the RecordField functions, once for the plain timeline and once for this
// class. The using lines below choose this class's set; without them the names would be ambiguous.
class LookAtCameraTimeline : public TrackTimeline<LookAtCameraNode>, public engine::RecordField<LookAtCameraTimeline> {
 public:
  LOOK_AT_CAMERA_MODE mode = LOOK_AT_CAMERA_MODE::STANDARD;

  // Read, copied and written with its mode.
  using engine::RecordField<LookAtCameraTimeline>::ReadField;
  using engine::RecordField<LookAtCameraTimeline>::CopyField;
  using engine::RecordField<LookAtCameraTimeline>::RemapField;
  using engine::RecordField<LookAtCameraTimeline>::WriteField;

  static void VisitFields(auto& self, auto&& field) {
    // The base's fields go first and mode is added after them. Passing field by name keeps it
    // usable for the second step.
    TrackTimeline<LookAtCameraNode>::VisitFields(self, field);
    field("mode", self.mode);
  }
};

// --- presets ---------------------------------------------------------------------------------

// A data asset holding one track, shared by every cut scene that places it.
class TrackPreset : public engine::Object {
 public:
  // The pointer leads into the asset, so it must not outlive the preset.
  virtual Track* GetTrack() = 0;
};

// Supplies the storage and access for one kind of track, leaving the concrete presets below with
// empty bodies.
template <class TrackT>
class TrackPresetOf : public TrackPreset {
 public:
  TrackT data;
  Track* GetTrack() override { return &data; }

  static void DescribeFields(auto& f) { f.Field("data", &TrackPresetOf::data); }
};

// Separate classes rather than aliases, so that each preset is a type of its own for registration,
// even where two hold the same kind of track.
class CameraControl : public TrackPresetOf<CameraControlTrack> {};
class TransformControl : public TrackPresetOf<TransformControlTrack> {};
class Bezier : public TrackPresetOf<BezierTrack> {};
class BSplineCurve : public TrackPresetOf<BSplineCurveTrack> {};
class FixedCamera : public TrackPresetOf<FixedCameraTrack> {};
class LookAtCamera : public TrackPresetOf<LookAtCameraTrack> {};
// Both keep a fixed camera's position and rotation, and play as fixed cameras.
class RelativeCamera : public TrackPresetOf<FixedCameraTrack> {};
class RotateCamera : public TrackPresetOf<FixedCameraTrack> {};

// A node placing a shared preset's track; its run-time state lives in the preset.
class TrackPresetNode : public TimelineNode {
 public:
  // An unset preset makes GetTrack return null, and the node then stays silent. The time of the
  // last query is still kept per node, even when several nodes share one preset.
  engine::Ref<TrackPreset> data;
  Track* GetTrack() override { return data ? data->GetTrack() : nullptr; }

  static void VisitFields(auto& self, auto&& field) {
    field("name", self.name);
    field("time", self.time);
    field("data", self.data);
  }
};

// --- shake suppression settings --------------------------------------------------------------

struct VibrationSuppressionInfo {
  VibrationSuppressionMode mode = VibrationSuppressionMode::Level1;
  // Zero or less makes a suppression track of this level send nothing on entry.
  float speed = 0;

  static void VisitFields(auto& self, auto&& field) {
    field("mode", self.mode);
    field("speed", self.speed);
  }
};

// The built-in "CameraControlSettings": how fast the camera may move under each level.
class CameraControlSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "CameraControlSettings";
  // These defaults cover all five levels. A level absent from the list gets -1 from GetSpeed,
  // which the track treats as no suppression.
  engine::RecordList<VibrationSuppressionInfo> vibrationSuppressions{
      {VibrationSuppressionMode::Level1, 2.0F}, {VibrationSuppressionMode::Level2, 1.5F},
      {VibrationSuppressionMode::Level3, 1.0F}, {VibrationSuppressionMode::Level4, 0.5F},
      {VibrationSuppressionMode::Level5, 0.01F}};

  // Loaded once from the built-in resources; looked for again while missing.
  static CameraControlSettings* Instance();
  // The first entry's speed for the level; -1 when none.
  static float GetSpeed(VibrationSuppressionMode mode);

  static void DescribeFields(auto& f) { f.Field("vibrationSuppressions", &CameraControlSettings::vibrationSuppressions); }
};

}  // namespace sequencer
