#include "ui/gestures/FlickEventData.h"

#include <cstdio>

namespace Gestures {

float FlickEventData::Angle() const {
  const engine::Vector2 delta = Delta();
  const float a = engine::Vector2::Angle(engine::Vector2(1, 0), delta);
  return delta.y < 0 ? 360 - a : a;
}

MoveAxis FlickEventData::Axis() const {
  if (Direction.IsMoveHorizontal()) return MoveAxis::Horizontal;
  if (Direction.IsMoveVertical()) return MoveAxis::Vertical;
  return MoveAxis::Diaglonal;
}

const char* ToString(MoveAxis axis) {
  switch (axis) {
    case MoveAxis::Horizontal: return "Horizontal";
    case MoveAxis::Vertical: return "Vertical";
    case MoveAxis::Diaglonal: return "Diaglonal";
  }
  return "Diaglonal";
}

std::string FlickEventData::ToString() const {
  const engine::Vector2 delta = Delta();
  char buf[160];
  std::snprintf(buf, sizeof buf, "[FlickEventData Direction=%s, Delta=(%.1f, %.1f), Axis=%s]",
                Direction.ToString().c_str(), static_cast<double>(delta.x), static_cast<double>(delta.y),
                Gestures::ToString(Axis()));
  return buf;
}

}  // namespace Gestures
