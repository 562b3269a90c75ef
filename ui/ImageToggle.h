#pragma once
#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Sprite.h"

namespace BaseSystem::UI {

// An image that shows one sprite of a list by index and, when switchable, steps through the
// list on each press.
class ImageToggle : public engine::Behaviour, public engine::IPointerDownHandler {
 public:
  // An index outside the list is ignored.
  void SetSprite(int index);
  int index() const { return _index; }
  bool switchable = false;

  void OnPointerDown(engine::PointerEventData& eventData) override;

  engine::RefList<engine::Sprite> _SPRITES;

  static void DescribeFields(auto& f) {
    f.Field("_SPRITES", &ImageToggle::_SPRITES);
    f.Field("switchable", &ImageToggle::switchable);
  }

 private:
  int _index = 0;
};

}  // namespace BaseSystem::UI
