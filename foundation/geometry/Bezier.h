#pragma once
#include <array>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/LineRenderer.h"

namespace foundation {

// Draws a chain of cubic Bezier curves through a line renderer: curve j runs over the control
// points 3j .. 3j + 3, with SEGMENT_COUNT points each (its start point is not drawn).
class Bezier : public engine::Behaviour {
 public:
  std::vector<engine::Vector3> controlPoints;
  engine::Ref<engine::LineRenderer> lineRenderer;
  int curveCount = 0;
  // The renderer's sorting layer id.
  int layerOrder = 0;
  int SEGMENT_COUNT = 10;
  // Settings for the users of the curve (colours, start and end handles); the curve ignores them.
  std::array<engine::Color, 3> colors{};
  engine::Vector3 cp1;
  engine::Vector3 cp2;
  // Moves the first control point and its handle only.
  engine::Vector3 originOffset;

  static void DescribeFields(auto& f) {
    f.Field("controlPoints", &Bezier::controlPoints);
    f.Field("lineRenderer", &Bezier::lineRenderer);
    f.Field("curveCount", &Bezier::curveCount);
    f.Field("layerOrder", &Bezier::layerOrder);
    f.Field("SEGMENT_COUNT", &Bezier::SEGMENT_COUNT);
    f.Field("colors", &Bezier::colors);
    f.Field("cp1", &Bezier::cp1);
    f.Field("cp2", &Bezier::cp2);
    f.Field("originOffset", &Bezier::originOffset);
  }

  // Stores the points, recounts the curves and redraws.
  void setPoints(std::vector<engine::Vector3> points);
  // Recounts the curves only.
  void Reset();
  // The point at t of the curve over p0..p3, with the origin offset applied to p0 and p1.
  engine::Vector3 CalculateCubicBezierPoint(float t, const engine::Vector3& p0, const engine::Vector3& p1,
                                            const engine::Vector3& p2, const engine::Vector3& p3) const;

 protected:
  void Start() override;

 private:
  void DrawCurve();
};

}  // namespace foundation
