#pragma once
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace engine {

// A polyline renderer: its points and sorting only; nothing is drawn.
class LineRenderer : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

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
  int SortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  static void DescribeFields(auto& f) {
    f.Field("enabled", &LineRenderer::enabled_);
    f.Field("positions", &LineRenderer::positions_);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace_);
    f.Field("sortingLayerID", &LineRenderer::sortingLayerID_);
    f.Field("sortingOrder", &LineRenderer::sortingOrder_);
  }

 private:
  bool enabled_ = true;
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  int sortingLayerID_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
