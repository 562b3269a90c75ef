/*
 * Looks the anchor up by tag on each update until one exists, then reparents once; the flag ends
 * the search, also when it is loaded as true.
 */
#include "foundation/rendering/LightEffect.h"

#include "engine/SceneObject.h"

namespace foundation {

ENGINE_REGISTER_TYPE(LightEffect);

void LightEffect::Update() {
  if (isInstantiated) return;
  engine::SceneObject* anchor = engine::SceneObject::FindWithTag("LightEffect");
  if (!anchor) return;
  GetTransform()->SetParent(anchor->GetTransform(), false);
  isInstantiated = true;
}

}  // namespace foundation
