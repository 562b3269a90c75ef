#include "ui/VertexColorEffect.h"

#include <algorithm>

#include "ui/ListPool.h"

namespace BaseSystem::UI {

void VertexColorEffect::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<engine::UIVertex>* list = ListPool<engine::UIVertex>::Get();
  vh.GetUIVertexStream(*list);
  if (!list->empty()) {
    engine::Vector2 min(list->front().position.x, list->front().position.y);
    engine::Vector2 max = min;
    for (const auto& v : *list) {
      min = engine::Vector2(std::min(min.x, v.position.x), std::min(min.y, v.position.y));
      max = engine::Vector2(std::max(max.x, v.position.x), std::max(max.y, v.position.y));
    }
    Modify(*list, min, max);
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(*list);
  ListPool<engine::UIVertex>::Release(list);
}

}  // namespace BaseSystem::UI
