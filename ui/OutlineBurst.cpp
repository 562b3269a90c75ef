/*
 * Builds an outline by adding shifted, tinted copies of the text's triangles around the original.
 * A change of look marks the vertices dirty, and the copies are made when ModifyMesh runs.
 */
#include "ui/OutlineBurst.h"

#include <cmath>
#include <numbers>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "ui/ListPool.h"
#include "ui/OutlineBurstParams.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(OutlineBurst);

void OutlineBurst::SetEffectParams(std::string_view key) {
  // Cleared first, so an unknown key removes the outline.
  effectParam.clear();
  if (OutlineBurstParams* params = OutlineBurstParams::data()) {
    std::vector<EffectParam> found;
    if (params->dataSet.TryGetValue(std::string(key), found)) effectParam = std::move(found);
  }
  UpdateMesh();
}

void OutlineBurst::UpdateMesh() {
  if (engine::Graphic* graphic = GetGraphic()) graphic->SetVerticesDirty();
}

void OutlineBurst::ModifyMesh(engine::VertexHelper& vh) {
  if (!IsActive() || effectParam.empty()) return;
  std::vector<engine::UIVertex>* list = ListPool<engine::UIVertex>::Get();
  vh.GetUIVertexStream(*list);
  list->reserve(list->size() * 5);
  size_t start = 0;
  for (const EffectParam& param : effectParam) {
    const engine::Color32 tint(param.color);
    for (int k = 0; k < param.count; ++k) {
      // Spreads the copies evenly round a circle: a count of 4 and a degree of 45 give 45, 135,
      // 225 and 315 degrees.
      const double angle = param.degree * std::numbers::pi / 180.0 + k * 2.0 * std::numbers::pi / param.count;
      const float shiftX = param.offset.x + param.distance * static_cast<float>(std::cos(angle));
      const float shiftY = param.offset.y + param.distance * static_cast<float>(std::sin(angle));
      const size_t end = list->size();
      // Each pass appends the untouched vertices and shifts the old ones in place, so the original
      // text ends up last, drawn over its outline. Six vertices and four copies give 30, with the
      // originals at 24 to 29.
      for (size_t i = start; i < end; ++i) {
        engine::UIVertex original = (*list)[i];
        list->push_back(original);
        engine::UIVertex& copy = (*list)[i];
        copy.position.x += shiftX;
        copy.position.y += shiftY;
        // Multiplying the alphas lets the outline fade with the text: 128 and 128 give 64.
        copy.color = engine::Color32(tint.r, tint.g, tint.b, static_cast<uint8_t>(tint.a * original.color.a / 255));
      }
      start = end;
    }
  }
  vh.Clear();
  vh.AddUIVertexTriangleStream(*list);
  ListPool<engine::UIVertex>::Release(list);
}

}  // namespace BaseSystem::UI
