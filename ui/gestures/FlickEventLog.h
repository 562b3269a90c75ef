#pragma once
#include "engine/math/Vector2.h"
#include "ui/gestures/PointerEventLog.h"

namespace Gestures {

// The stroke between two pointer logs.
struct FlickEventLog {
  float ElapsedTime = 0;
  engine::Vector2 Delta;

  // Squared length over time, which is all the ordering of strokes needs; 0 for no time.
  float Speed() const { return ElapsedTime > 0 ? Delta.SqrMagnitude() / ElapsedTime : 0; }
};

// The later log minus the earlier one.
inline FlickEventLog operator-(const PointerEventLog& later, const PointerEventLog& earlier) {
  return FlickEventLog{later.time - earlier.time, later.position - earlier.position};
}

}  // namespace Gestures
