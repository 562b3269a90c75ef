#pragma once
#include "engine/ui/Graphic.h"

namespace BaseSystem::UI {

// An invisible graphic that still catches pointer hits over its rect while it is enabled:
// overlays enable it to swallow touches.
class UICollider : public ::engine::Graphic {
 public:
  static void DescribeFields(auto& f) { Graphic::DescribeFields(f); }

 protected:
  void OnPopulateMesh(::engine::VertexHelper& vh) override;
};

}  // namespace BaseSystem::UI
