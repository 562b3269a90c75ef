#include "ui/gestures/FlickEventHandler.h"

#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "ui/gestures/FlickEventLog.h"

namespace Gestures {

void FlickEventHandler::OnPointerDown(engine::PointerEventData& eventData) {
  pressEvent = PointerEventLog{engine::Time::Now(), eventData.Position()};
}

void FlickEventHandler::OnDrag(engine::PointerEventData& eventData) {
  if (dragNotice) OnDragged(eventData);
  // A stroke counts from the last moment the finger was nearly still.
  if (eventData.Delta().SqrMagnitude() <= minDelta * minDelta)
    pressEvent = PointerEventLog{engine::Time::Now(), eventData.Position()};
}

void FlickEventHandler::OnPointerUp(engine::PointerEventData& eventData) {
  // A release without a press of ours (the press went elsewhere) has no stroke to measure.
  if (!pressEvent) return;
  const PointerEventLog press = *pressEvent;
  const PointerEventLog release{engine::Time::Now(), eventData.Position()};
  const FlickEventLog log = release - press;
  const MoveDirection8 direction = MoveDirection8::GetMoveDirection(log.Delta, type);
  if (log.Delta.SqrMagnitude() >= threshold * threshold && IsAccepted(direction)) {
    FlickEventData data;
    data.PressPosition = press.position;
    data.ReleasePosition = release.position;
    data.ElapsedTime = log.ElapsedTime;
    data.Direction = direction;
    OnFlick(data);
  } else if (release.position == press.position) {
    OnClick();
  }
}

bool FlickEventHandler::IsAccepted(const MoveDirection8& direction) const {
  if (direction.IsMoveHorizontal()) return horizontal;
  if (direction.IsMoveVertical()) return vertical;
  if (type == MoveDirectionType::Direction4) return true;
  return diagonal;
}

}  // namespace Gestures
