/*
 * Samples the keyed timelines of a transform or a camera at one time and appends an event for each
 * enabled one, in a fixed order.
 */
#include "sequencer/Keyframes.h"

namespace sequencer {
namespace {

template <class Timeline, class Type>
void Append(Timeline& timeline, Type type, float time, CutSceneEvents& events) {
  // An enabled timeline whose first key is not reached yet still sends its default value; a
  // disabled one sends nothing. GetKeyFrame also advances the timeline's search, so sampling
  // changes its state.
  if (timeline.Enabled()) events.push_back({type, timeline.GetKeyFrame(time).value});
}

}  // namespace

void TransformTimeline::GetEvents(float time, CutSceneEvents& events) {
  Append(position, TransformEventType::Position, time, events);
  Append(rotation, TransformEventType::Rotation, time, events);
  Append(scale, TransformEventType::Scale, time, events);
}

void CameraTimeline::GetEvents(float time, CutSceneEvents& events) {
  Append(fieldOfView, CameraEventType::FieldOfView, time, events);
  Append(positionTarget, CameraEventType::PositionTarget, time, events);
  Append(lookAt, CameraEventType::LookAt, time, events);
  Append(lookAtTarget, CameraEventType::LookAtTarget, time, events);
  Append(moveSpeed, CameraEventType::MoveSpeed, time, events);
  Append(rotateSpeed, CameraEventType::RotateSpeed, time, events);
  Append(constraints, CameraEventType::Constraints, time, events);
}

}  // namespace sequencer
