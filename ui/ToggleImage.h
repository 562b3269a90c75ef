#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace BaseSystem::UI {

// An image with an off sprite (slot 0) and an on sprite (slot 1). It changes only through the
// operations below; an empty slot hides the image.
class ToggleImage : public engine::Behaviour {
 public:
  void SetFlag(bool on);
  void SwitchImage();
  // Reads or writes the flag without updating the image.
  bool on() const { return _isOn; }
  void SetOn(bool value) { _isOn = value; }
  void SetSpriteOff(engine::Sprite* sprite) { _SPRITES[0] = sprite; }
  void SetSpriteOn(engine::Sprite* sprite) { _SPRITES[1] = sprite; }
  // Takes both sprites from exactly two; any other count is ignored.
  void SetSprites(const std::vector<engine::Sprite*>& sprites);
  std::vector<engine::Sprite*> sprites() const;
  void UpdateImage();

  static void DescribeFields(auto& f) {
    f.Field("_SPRITES", &ToggleImage::_SPRITES);
    f.Field("_isOn", &ToggleImage::_isOn);
    f.Field("_image", &ToggleImage::_image);
  }

 protected:
  engine::RefList<engine::Sprite> _SPRITES = engine::RefList<engine::Sprite>(2);
  bool _isOn = false;
  engine::Ref<engine::Image> _image;
};

}  // namespace BaseSystem::UI
