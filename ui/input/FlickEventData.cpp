/*
 * Derives the movement and its left or right flags once, at construction, from the press and
 * release positions.
 */
#include "ui/input/FlickEventData.h"

#include <cmath>
#include <cstdio>

namespace BaseSystem::CustomEvents {

FlickEventData::FlickEventData(engine::EventSystem* eventSystem, const engine::Vector2& pressPosition,
                               const engine::Vector2& releasePosition)
    : engine::BaseEventData(eventSystem), delta_(releasePosition - pressPosition) {
  // A press at x 100 released at 99.4 gives -0.6, which truncates to zero and leaves both flags
  // false; 98.4 gives -1 and sets left.
  float whole = std::trunc(delta_.x);
  isLeft_ = whole < 0;
  isRight_ = whole > 0;
}

std::string FlickEventData::ToString() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "[FlickEventData Delta=(%.1f, %.1f), isLeft=%s, isRight=%s]",
                static_cast<double>(delta_.x), static_cast<double>(delta_.y), isLeft_ ? "True" : "False",
                isRight_ ? "True" : "False");
  return buf;
}

}  // namespace BaseSystem::CustomEvents
