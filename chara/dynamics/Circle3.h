#pragma once
// A circle in space, and the circle computations the spring colliders share.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Corvel {

struct Circle3 {
  engine::Vector3 origin;
  engine::Vector3 upVector;
  float radius = 0;

  // The two points where the tangents from a point at `distanceToOrigin` on the positive
  // first axis touch a circle of `radius` about the origin; false when the point is not
  // outside the circle.
  static bool FindCircleTangentPoints(float distanceToOrigin, float radius, engine::Vector2& ta,
                                      engine::Vector2& tb);
  // Where the segment A to B crosses the circle, as parameters along A to B (not limited to
  // 0..1, t1 <= t2); false (and both 0) when the line misses it.
  static bool FindLineSegmentIntersection(const engine::Vector2& circleOrigin, float combinedRadius,
                                          const engine::Vector2& segmentPointA,
                                          const engine::Vector2& segmentPointB, float& t1, float& t2);
};

}  // namespace Corvel
