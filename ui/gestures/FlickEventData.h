#pragma once
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "ui/gestures/MoveAxis.h"
#include "ui/gestures/MoveDirection8.h"

namespace Gestures {

// A classified stroke, handed to the handler's subclass.
class FlickEventData : public engine::BaseEventData {
 public:
  FlickEventData() : engine::BaseEventData(nullptr) {}

  engine::Vector2 PressPosition;
  engine::Vector2 ReleasePosition;
  float ElapsedTime = 0;
  MoveDirection8 Direction;

  engine::Vector2 Delta() const { return ReleasePosition - PressPosition; }
  // 0 to 360 degrees counter-clockwise from +x.
  float Angle() const;
  MoveAxis Axis() const;

  std::string ToString() const;
};

const char* ToString(MoveAxis axis);

}  // namespace Gestures
