/*
 * Looks up the graphic beside the effect, keeps it for later calls, and marks its vertices dirty
 * on both enabling and disabling so its mesh gets rebuilt.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* BaseMeshEffect::GetGraphic() const {
  if (Graphic* kept = graphic_.Get()) return kept;
  Graphic* found = GetComponent<Graphic>();
  if (found) graphic_ = found;
  return found;
}

void BaseMeshEffect::MarkGraphicDirty() const {
  if (Graphic* g = GetGraphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { MarkGraphicDirty(); }
void BaseMeshEffect::OnDisable() { MarkGraphicDirty(); }

}  // namespace engine
