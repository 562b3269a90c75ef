#include "ui/VanishTopToBottom.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

void VanishTopToBottom::Modify(std::vector<engine::UIVertex>& vertices, const engine::Vector2& min,
                               const engine::Vector2& max) {
  float height = max.y - min.y;
  if (height == 0) return;  // no span to fade over
  for (auto& v : vertices) {
    float t = (v.position.y - min.y) / height;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    v.color.a = static_cast<uint8_t>(t * baseAlpha);
  }
}

ENGINE_REGISTER_TYPE(VanishTopToBottom);

}  // namespace BaseSystem::UI
