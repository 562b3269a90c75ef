#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "ui/VertexColorEffect.h"

namespace BaseSystem::UI {

// Tints the red, green and blue of every vertex; the vertex alpha stays, whatever the alpha of
// the tint.
class ColorMultiply : public VertexColorEffect {
 public:
  engine::Color color = engine::Color::white;

  static void DescribeFields(auto& f) { f.Field("color", &ColorMultiply::color); }

 protected:
  void Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min, const engine::Vector2& max) override;
};

}  // namespace BaseSystem::UI
