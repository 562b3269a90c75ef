#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

// Screen and rect conversions. With no camera model, screen space is the world's x and y
// seen straight down the z axis (how screen-space canvases are laid out).
class RectTransformUtility {
 public:
  // The point where the screen ray meets the rect's plane, in the rect's local space; false when
  // the rect is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
};

}  // namespace engine
