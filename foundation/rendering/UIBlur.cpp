/*
 * Awake takes the material from the graphic on the same object, and SetStrength writes to it.
 */
#include "foundation/rendering/UIBlur.h"

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace BaseSystem::Shaders {

ENGINE_REGISTER_TYPE(UIBlur);

void UIBlur::Awake() {
  if (auto* graphic = GetSceneObject()->GetComponent<engine::Graphic>()) _material = graphic->GetMaterial();
}

void UIBlur::SetStrength(float strength) {
  _strength = strength;
  // Without a material the strength is only stored.
  if (_material) _material->SetFloat("_Strength", strength);
}

}  // namespace BaseSystem::Shaders
