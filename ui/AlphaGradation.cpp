/*
 * Computes each vertex's alpha by blending the left and right edges vertically, then blending
 * between those two results horizontally.
 */
#include "ui/AlphaGradation.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

void AlphaGradation::Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min,
                            const engine::Vector2& max) {
  float width = max.x - min.x;
  float height = max.y - min.y;
  if (width == 0 || height == 0) return;  // no span to blend over
  for (auto& v : vertices) {
    float t = (v.position.y - min.y) / height;
    float left = alphaBottomLeft + (static_cast<float>(alphaTopLeft) - alphaBottomLeft) * t;
    float right = alphaBottomRight + (static_cast<float>(alphaTopRight) - alphaBottomRight) * t;
    float f = (v.position.x - min.x) / width;
    // Halfway up the left edge, corners of 128 and 255 give 191.5, cut to 191. The clamp below
    // keeps the value within what a byte can hold.
    float alpha = std::trunc(left + f * (right - left));
    v.color.a = static_cast<uint8_t>(alpha < 0 ? 0 : alpha > 255 ? 255 : alpha);
  }
}

ENGINE_REGISTER_TYPE(AlphaGradation);

}  // namespace BaseSystem::UI
