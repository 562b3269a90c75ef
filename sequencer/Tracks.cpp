/*
 * Turns a queried time into track calls and fills in what the tracks do in them.
 * TimelineNode::GetEvents picks between enter, update and exit from the time of its last query,
 * and the tracks answer mostly by appending events to the caller's list. The intensive-line track
 * instead creates and destroys a scene object. The B-spline basis and the settings lookup that
 * supplies suppression speeds are also here.
 */
#include "sequencer/Tracks.h"

#include <algorithm>

#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/math/Quaternion.h"
#include "engine/detail/SceneObjectImpl.h"
#include "foundation/utility/ServiceSlot.h"
#include "sequencer/IBattleCamera.h"
#include "sequencer/IntensiveLineController.h"

namespace sequencer {

using engine::Vector3;

// With a start of 2 and a duration of 4, a first query at 3 enters and updates with 0, a query at
// 4 updates with 0.5, one at 6 with 1, and one at 6.5 exits. Queries before the start, or without
// a track, leave previousTime_ as it was.
void TimelineNode::GetEvents(float queryTime, CutSceneEvents& events) {
  if (queryTime < time) return;
  Track* track = GetTrack();
  if (!track) return;
  // A time that has moved backwards counts as a new entry, so a rewound track sets itself up
  // again.
  if (previousTime_ < 0 || previousTime_ > queryTime) {
    track->OnEnter(events);
    track->OnUpdate(0, events);
  } else {
    const float elapsed = queryTime - time;
    const float length = track->Duration();
    // Later queries past the end come here again, so OnExit has to tolerate repeated calls.
    if (length < elapsed) track->OnExit(events);
    else track->OnUpdate(length > 0 ? std::clamp(elapsed / length, 0.0F, 1.0F) : 1.0F, events);
  }
  previousTime_ = queryTime;
}

void FixedCameraTrack::OnEnter(CutSceneEvents& events) {
  events.push_back({TransformEventType::Position, position});
  events.push_back({TransformEventType::Rotation, rotation});
}

void RelativeCameraTrack::OnEnter(CutSceneEvents& events) {
  if (!target.empty()) {
    events.push_back({CameraEventType::PositionTarget, target});
    events.push_back({CameraEventType::LookAtTarget, target});
  }
  // Drawn once per entry and kept in the track, so the camera stays on one side until the next
  // entry.
  sign = reflectX && engine::Random::Value() > 0.5F ? Vector3(-1, 1, 1) : Vector3(1, 1, 1);
}

void RelativeCameraTrack::OnUpdate(float t, CutSceneEvents& events) {
  events.push_back({TransformEventType::Position, Vector3::Scale(sign, positionOffset.Evaluate(t))});
  events.push_back({CameraEventType::LookAt, lookAtOffset.Evaluate(t)});
}

void RotateCameraTrack::OnEnter(CutSceneEvents& events) {
  events.push_back({TransformEventType::Rotation, Vector3(0, 0, 0)});
  events.push_back({CameraEventType::PositionTarget, target});
  events.push_back({CameraEventType::LookAtTarget, target});
  events.push_back({CameraEventType::MoveSpeed, 0.0F});
  events.push_back({CameraEventType::RotateSpeed, 0.0F});
}

void RotateCameraTrack::OnUpdate(float t, CutSceneEvents& events) {
  const Vector3 a = axis.Evaluate(t);
  const Vector3 c = center.Evaluate(t);
  const float degrees = angle.Evaluate(t);
  const float r = distance.Evaluate(t);
  // At zero degrees the camera sits r along negative z from the center. With the default y axis, r
  // = 2 and 180 degrees, it sits at +2 on z.
  const Vector3 orbit = c + engine::Quaternion::AngleAxis(degrees, a) * Vector3(0, 0, -r);
  events.push_back({TransformEventType::Position, orbit});
  events.push_back({CameraEventType::LookAt, c});
}

void LookAtCameraTrack::OnEnter(CutSceneEvents& events) {
  events.push_back({CameraEventType::PositionTarget, target});
  events.push_back({CameraEventType::LookAtTarget, target});
  events.push_back({CameraEventType::MoveSpeed, 0.0F});
  events.push_back({CameraEventType::RotateSpeed, 0.0F});
  events.push_back({CameraEventType::ZoomSpeed, 0.0F});
}

void LookAtCameraTrack::OnUpdate(float t, CutSceneEvents& events) {
  const engine::Quaternion q = engine::Quaternion::Euler(angle.Evaluate(t));
  const Vector3 at = lookAt.Evaluate(t);
  const float r = distance.Evaluate(t);
  const Vector3 forward = q * Vector3(0, 0, 1);
  const Vector3 up = q * Vector3(0, 1, 0);
  events.push_back({TransformEventType::Position, at + forward * r});
  // The camera stands out along forward, so it has to face -forward to see the point. With zero
  // angles and a distance of 3 it stands at z = 3 and looks towards negative z.
  events.push_back({TransformEventType::Rotation, engine::Quaternion::LookRotation(-forward, up).EulerAngles()});
  events.push_back({CameraEventType::LookAt, at});
}

void VibrationSuppressionTrack::OnEnter(CutSceneEvents& events) {
  const float speed = CameraControlSettings::GetSpeed(mode);
  // Covers both the -1 for a missing setting and a configured speed of zero; neither sends an
  // event.
  if (!(speed > 0)) return;
  events.push_back({CameraEventType::MoveSpeed, speed});
  events.push_back({CameraEventType::RotateSpeed, speed});
}

void VibrationSuppressionTrack::OnExit(CutSceneEvents& events) {
  events.push_back({CameraEventType::MoveSpeed, 0.0F});
  events.push_back({CameraEventType::RotateSpeed, 0.0F});
}

IntensiveLineController* IntensiveLineTrack::Controller() const {
  return dynamic_cast<IntensiveLineController*>(controller_.Get());
}

void IntensiveLineTrack::OnEnter(CutSceneEvents&) {
  if (!template_) return;
  engine::SceneObject* copy = engine::Instantiate(template_.Get());
  if (!copy) return;
  auto* controller = copy->GetComponent<IntensiveLineController>();
  if (!controller) {
    // A copy without the controller could not be found again by OnExit, so it is destroyed at
    // once.
    engine::Destroy(copy);
    return;
  }
  controller_ = controller;
  IBattleCamera* camera = app::ServiceSlot<IBattleCamera>::Get();
  controller->SetTarget(camera ? camera->LookAtTarget() : nullptr, offset);
  controller->Play(Duration(), camera ? camera->CameraTransform() : nullptr);
}

void IntensiveLineTrack::OnExit(CutSceneEvents&) {
  // Fetched before the reset, which empties the reference. A second exit then finds null and does
  // nothing.
  IntensiveLineController* controller = Controller();
  controller_.Reset();
  if (controller) engine::Destroy(controller->GetSceneObject());
}

BSplineBasis::BSplineBasis(std::vector<float> knots)
    : RecurrenceRelation2(static_cast<int>(knots.size())), knots_(std::move(knots)) {}

// N(j, n) reads knots j to j + n + 1, so with three knots only j = 0 is valid for n = 1; outside
// that range the result is the zero function. For knots 0, 0.5, 1, N(0, 1) at 0.25 is 0.25 / 0.5 *
// 1 + 0.75 / 0.5 * 0 = 0.5.
std::function<float(float)> BSplineBasis::GetValue(int j, int n) {
  const int m = static_cast<int>(knots_.size());
  if (j < 0 || n < 0 || j > m - n - 2) return [](float) { return 0.0F; };
  const std::vector<float>& t = knots_;
  const auto at = [&t](int i) { return t[static_cast<size_t>(i)]; };
  if (n == 0) {
    const float lo = at(j);
    const float hi = at(j + 1);
    return [lo, hi](float x) { return lo <= x && x < hi ? 1.0F : 0.0F; };
  }
  const float tj = at(j);
  const float tjn = at(j + n);
  const float tj1 = at(j + 1);
  const float tjn1 = at(j + n + 1);
  // Going through the call operator uses the memoised lower degrees. The returned function holds
  // copies of them and of the knot values, so it does not refer back to this object.
  std::function<float(float)> left = (*this)(j, n - 1);
  std::function<float(float)> right = (*this)(j + 1, n - 1);
  return [=](float x) { return (x - tj) / (tjn - tj) * left(x) + (tjn1 - x) / (tjn1 - tj1) * right(x); };
}

CameraControlSettings* CameraControlSettings::Instance() {
  static engine::Ref<CameraControlSettings> instance;
  if (!instance) instance = engine::Resources::Load<CameraControlSettings>("CameraControlSettings");
  return instance.Get();
}

float CameraControlSettings::GetSpeed(VibrationSuppressionMode mode) {
  const CameraControlSettings* settings = Instance();
  if (!settings) return -1;
  for (const VibrationSuppressionInfo& info : settings->vibrationSuppressions)
    if (info.mode == mode) return info.speed;
  return -1;
}

// The settings asset and the eight concrete preset classes are registered; the abstract
// TrackPreset is not.
ENGINE_REGISTER_TYPE(CameraControlSettings);
ENGINE_REGISTER_TYPE(CameraControl);
ENGINE_REGISTER_TYPE(TransformControl);
ENGINE_REGISTER_TYPE(Bezier);
ENGINE_REGISTER_TYPE(BSplineCurve);
ENGINE_REGISTER_TYPE(FixedCamera);
ENGINE_REGISTER_TYPE(LookAtCamera);
ENGINE_REGISTER_TYPE(RelativeCamera);
ENGINE_REGISTER_TYPE(RotateCamera);

}  // namespace sequencer
