#pragma once
#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIEvent.h"

namespace Utility {

class IndexedButtonClickedEvent : public engine::UIEvent<int> {};

// A button that cycles through sprites: each click selects the next one (wrapping) and raises
// onClick with the new index.
class IndexedButton : public engine::Behaviour {
 public:
  IndexedButtonClickedEvent& onClick() { return _onClick; }
  // The selected sprite; null without sprites.
  engine::Sprite* sprite() const;
  void SetSprite(engine::Sprite* sprite);
  engine::ColorBlock colors() const;
  void SetColors(const engine::ColorBlock& colors);
  int length() const { return static_cast<int>(_sourceImages.size()); }
  int selected() const { return _selected; }
  // Clamped to the sprites, shown on the button's image; -1 without sprites.
  void SetSelected(int value);

  engine::RefList<engine::Sprite>& sourceImages() { return _sourceImages; }

  static void DescribeFields(auto& f) {
    f.Field("_sourceImages", &IndexedButton::_sourceImages);
    f.Field("_selected", &IndexedButton::_selected);
    f.Field("_onClick", &IndexedButton::_onClick);
  }

 protected:
  void Awake() override;

 private:
  void OnClicked();
  void Show();

  engine::RefList<engine::Sprite> _sourceImages;
  int _selected = 0;
  IndexedButtonClickedEvent _onClick;
  engine::Ref<engine::Button> _button;
};

}  // namespace Utility
