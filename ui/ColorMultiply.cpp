/*
 * Multiplies vertex colours by a tint, channel by channel.
 */
#include "ui/ColorMultiply.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

void ColorMultiply::Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2&, const engine::Vector2&) {
  for (auto& v : vertices) {
    engine::Color c(v.color);
    engine::Color tinted(c.r * color.r, c.g * color.g, c.b * color.b, c.a);
    // The alpha byte is kept aside so that the conversion to float and back cannot alter it.
    uint8_t alpha = v.color.a;
    v.color = engine::Color32(tinted);
    v.color.a = alpha;
  }
}

ENGINE_REGISTER_TYPE(ColorMultiply);

}  // namespace BaseSystem::UI
