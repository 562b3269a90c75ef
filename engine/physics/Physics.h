#pragma once
#include <limits>
#include <optional>
#include <span>

#include "engine/math/Vector3.h"

namespace engine {

class Collider;
class Camera;

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct RaycastHit {
  Collider* collider = nullptr;
  Vector3 point;
  float distance = 0;  // along the ray, in world units
};

// Ray casts against colliders the caller names (there is no physics scene to search). Switched
// off colliders, colliders of inactive objects and triggers are skipped.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // The hit nearest the ray's origin within the distance, or none.
  static std::optional<RaycastHit> Raycast(const Ray& ray, std::span<Collider* const> colliders,
                                           float maxDistance = kInfinity);
  // One collider; none when missed.
  static std::optional<RaycastHit> Raycast(const Ray& ray, Collider& collider, float maxDistance = kInfinity);
  // The ray from the camera through a screen point (pixels, origin at the bottom left), for the
  // camera's perspective over the current screen size.
  static Ray ScreenPointToRay(const Camera& camera, const Vector3& screenPoint);
};

}  // namespace engine
