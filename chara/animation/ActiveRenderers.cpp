#include "chara/animation/ActiveRenderers.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ActiveRenderers);

void ActiveRenderers::SetVisible(bool visible) {
  visible_ = visible;
  if (renderers.empty())
    for (engine::Renderer* r : GetSceneObject()->GetComponentsInChildren<engine::Renderer>(true))
      renderers.emplace_back(r);
  for (const auto& r : renderers)
    if (r) r->SetEnabled(visible);
}

}  // namespace Corvel
