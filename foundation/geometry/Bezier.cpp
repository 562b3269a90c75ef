/*
 * Samples a chain of cubic Bezier curves into a line renderer. Start looks up the renderer if none
 * is set and counts the curves; setPoints replaces the points, recounts and redraws.
 */
#include "foundation/geometry/Bezier.h"

#include <utility>

#include "engine/SceneObject.h"

namespace foundation {

ENGINE_REGISTER_TYPE(Bezier);

void Bezier::Start() {
  if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
  if (lineRenderer) lineRenderer->SetSortingLayerID(layerOrder);
  Reset();
}

// Each curve after the first adds three points, so 4 points give 4 / 3 = 1 curve and 7 give 2.
void Bezier::Reset() { curveCount = static_cast<int>(controlPoints.size()) / 3; }

void Bezier::setPoints(std::vector<engine::Vector3> points) {
  controlPoints = std::move(points);
  Reset();
  DrawCurve();
}

engine::Vector3 Bezier::CalculateCubicBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                                  const engine::Vector3& p2, const engine::Vector3& p3) const {
  const float u = 1 - t;
  const float tt = t * t;
  const float uu = u * u;
  return uu * u * (p0 + originOffset) + 3 * uu * t * (p1 + originOffset) + 3 * u * tt * p2 + tt * t * p3;
}

void Bezier::DrawCurve() {
  // Without a renderer there is nothing to draw into yet.
  engine::LineRenderer* renderer = lineRenderer.Get();
  if (!renderer) return;
  for (int j = 0; j < curveCount; ++j) {
    // Neighbouring curves share an end point: curve 0 uses points 0 to 3, curve 1 points 3 to 6.
    const size_t first = static_cast<size_t>(j) * 3;
    // The count can include an incomplete curve: 6 points give 2, but curve 1 would need point 6,
    // so it is skipped.
    if (first + 3 >= controlPoints.size()) continue;
    for (int i = 1; i <= SEGMENT_COUNT; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(SEGMENT_COUNT);
      const int index = j * SEGMENT_COUNT + i;
      // The line grows before the write so that slot index - 1 exists.
      renderer->SetPositionCount(index);
      renderer->SetPosition(index - 1, CalculateCubicBezierPoint(t, controlPoints[first], controlPoints[first + 1],
                                                                 controlPoints[first + 2], controlPoints[first + 3]));
    }
  }
}

}  // namespace foundation
