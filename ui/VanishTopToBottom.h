#pragma once
#include <cstdint>

#include "ui/VertexColorEffect.h"

namespace BaseSystem::UI {

// Fades the alpha from `baseAlpha` at the top edge of the mesh to 0 at the bottom. A mesh of
// no height keeps its alphas.
class VanishTopToBottom : public VertexColorEffect {
 public:
  uint8_t baseAlpha = 255;

  static void DescribeFields(auto& f) { f.Field("baseAlpha", &VanishTopToBottom::baseAlpha); }

 protected:
  void Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min, const engine::Vector2& max) override;
};

}  // namespace BaseSystem::UI
