/*
 * Shows sprites from a list on the object's image, by index or by stepping on a press; steps count
 * from _index, which SetSprite leaves alone.
 */
#include "ui/ImageToggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(ImageToggle);

void ImageToggle::SetSprite(int index) {
  if (index < 0 || index >= static_cast<int>(_SPRITES.size())) return;
  if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetSprite(_SPRITES[static_cast<size_t>(index)].Get());
}

void ImageToggle::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  // Without sprites there is nothing to step to.
  if (!switchable || _SPRITES.empty()) return;
  // With three sprites, presses show 1, 2, 0 and so on.
  _index = (_index + 1) % static_cast<int>(_SPRITES.size());
  SetSprite(_index);
}

}  // namespace BaseSystem::UI
