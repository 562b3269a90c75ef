#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// A component at or above a graphic that can refuse a raycast hit on it.
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint) const = 0;
};

}  // namespace engine
