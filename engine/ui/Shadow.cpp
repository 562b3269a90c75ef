/*
 * Doubles the graphic's triangle stream, shadow copy first, and marks the graphic dirty on
 * property changes so that the mesh is rebuilt.
 */
#include "engine/ui/Shadow.h"

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/UIVertex.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

void Shadow::SetEffectColor(const Color& c) {
  effectColor_ = c;
  MarkGraphicDirty();
}

void Shadow::SetEffectDistance(const Vector2& d) {
  effectDistance_ = d;
  MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool v) {
  useGraphicAlpha_ = v;
  MarkGraphicDirty();
}

void Shadow::ModifyMesh(VertexHelper& vh) {
  if (!IsActive()) return;
  std::vector<UIVertex> original;
  vh.GetUIVertexStream(original);
  std::vector<UIVertex> result;
  result.reserve(original.size() * 2);
  // Iterates by value, leaving the original vertices untouched for the second pass.
  for (UIVertex v : original) {
    v.position.x += effectDistance_.x;
    v.position.y += effectDistance_.y;
    Color32 tint = Color32(effectColor_);
    // Scales the alphas in 0..255: 128 over a vertex alpha of 128 gives 64.
    if (useGraphicAlpha_) tint.a = static_cast<uint8_t>(tint.a * v.color.a / 255);
    v.color = tint;
    result.push_back(v);
  }
  // Appended last, so the graphic draws over its shadow.
  result.insert(result.end(), original.begin(), original.end());
  vh.Clear();
  vh.AddUIVertexTriangleStream(result);
}

ENGINE_REGISTER_TYPE(Shadow);

}  // namespace engine
