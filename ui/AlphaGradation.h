#pragma once
#include <cstdint>

#include "ui/VertexColorEffect.h"

namespace BaseSystem::UI {

// Replaces each vertex alpha with a blend of four corner alphas across the mesh's bounds. A
// mesh of no width or no height keeps its alphas.
class AlphaGradation : public VertexColorEffect {
 public:
  uint8_t alphaTopLeft = 255;
  uint8_t alphaTopRight = 128;
  uint8_t alphaBottomLeft = 128;
  uint8_t alphaBottomRight = 255;

  static void DescribeFields(auto& f) {
    f.Field("alphaTopLeft", &AlphaGradation::alphaTopLeft);
    f.Field("alphaTopRight", &AlphaGradation::alphaTopRight);
    f.Field("alphaBottomLeft", &AlphaGradation::alphaBottomLeft);
    f.Field("alphaBottomRight", &AlphaGradation::alphaBottomRight);
  }

 protected:
  void Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min, const engine::Vector2& max) override;
};

}  // namespace BaseSystem::UI
