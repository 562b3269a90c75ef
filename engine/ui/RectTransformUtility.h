#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Screen and rect conversions. With no camera model, screen space is the world's x and y
// seen straight down the z axis (how screen-space canvases are laid out).
class RectTransformUtility {
 public:
  // The point where the screen ray meets the rect's plane, in the rect's local space; false when
  // the rect is edge-on to the screen.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 Vector2& localPoint);
  // The same through the camera the rect's canvas is seen through (none for an overlay canvas).
  // A camera canvas is laid out in screen space as an overlay canvas is, so the camera moves
  // nothing; callers pass it so that a canvas seen through a camera maps as its events do.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                 const Camera* camera, Vector2& localPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint);
  static Vector2 WorldToScreenPoint(const Vector3& worldPoint) { return Vector2(worldPoint.x, worldPoint.y); }
};

}  // namespace engine
