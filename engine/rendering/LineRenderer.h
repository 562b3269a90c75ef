#pragma once
#include <utility>
#include <vector>

#include "engine/rendering/Renderer.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace engine {

// A polyline renderer: a renderer (materials, sorting, shadow and probe flags) with its points;
// nothing is drawn.
class LineRenderer : public Renderer {
 public:

  // Growing keeps the existing points and adds points at the origin; a negative count is 0.
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int count);
  // An index outside the points is logged and ignored (reading gives the origin).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  const std::vector<Vector3>& GetPositions() const { return positions_; }
  void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }

  bool UseWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }

  static void DescribeFields(auto& f) {
    Renderer::DescribeFields(f);
    f.Field("positions", &LineRenderer::positions_);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
  }

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
};

}  // namespace engine
