/*
 * Shows one of two sprites according to a flag. SetFlag and SwitchImage redraw at once through
 * UpdateImage, while changing the sprites alone leaves the picture as it was until the next
 * redraw.
 */
#include "ui/ToggleImage.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(ToggleImage);

void ToggleImage::SetFlag(bool on) {
  _isOn = on;
  UpdateImage();
}

void ToggleImage::SwitchImage() { SetFlag(!_isOn); }

void ToggleImage::SetSprites(const std::vector<engine::Sprite*>& sprites) {
  if (sprites.size() != 2) return;
  _SPRITES.assign(sprites.begin(), sprites.end());
}

std::vector<engine::Sprite*> ToggleImage::sprites() const {
  std::vector<engine::Sprite*> all;
  for (const auto& s : _SPRITES) all.push_back(s.Get());
  return all;
}

void ToggleImage::UpdateImage() {
  // Looked up on first need, unless the field already holds an image.
  if (!_image) _image = GetSceneObject()->GetComponent<engine::Image>();
  engine::Image* image = _image.Get();
  if (!image) return;
  const size_t slot = _isOn ? 1 : 0;
  // A list too short for the slot counts as an empty slot.
  engine::Sprite* sprite = slot < _SPRITES.size() ? _SPRITES[slot].Get() : nullptr;
  image->SetSprite(sprite);
  image->SetEnabled(sprite != nullptr);
}

}  // namespace BaseSystem::UI
