/*
 * Maps screen points into a rect's local plane by casting a ray along the world's z axis, and
 * builds the hit test on that mapping.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              Vector2& localPoint) {
  // Set before the early returns, so a failed call leaves zero.
  localPoint = Vector2::zero;
  if (!rect) return false;
  Matrix4x4 worldToLocal = rect->WorldToLocalMatrix();
  Vector3 origin = worldToLocal.MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0));
  Vector3 direction = worldToLocal.MultiplyVector(Vector3(0, 0, 1));
  if (std::fabs(direction.z) < 1e-6F) return false;
  // Goes along the ray to local z = 0: an origin z of 5 and a direction z of -1 give a factor of
  // 5.
  Vector3 p = origin + direction * (-origin.z / direction.z);
  localPoint = Vector2(p.x, p.y);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, const Vector2& screenPoint,
                                                              const Camera* /*camera*/, Vector2& localPoint) {
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, const Vector2& screenPoint) {
  Vector2 local;
  // The mapping fails for a null rect, so GetRect is reached only with a real one.
  return ScreenPointToLocalPointInRectangle(rect, screenPoint, local) && rect->GetRect().Contains(local);
}

}  // namespace engine
