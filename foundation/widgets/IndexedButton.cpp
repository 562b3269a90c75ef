/*
 * Steps one button through a list of sprites. A click runs OnClicked, which wraps the index, then
 * SetSelected, which clamps it, and Show, which draws the sprite, before the listeners hear the
 * result. Awake finds the button; until then the index can change but nothing is drawn.
 */
#include "foundation/widgets/IndexedButton.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace Utility {

void IndexedButton::Awake() {
  _button = GetComponent<engine::Button>();
  if (engine::Button* button = _button.Get()) button->onClick().AddListener([this] { OnClicked(); });
}

// With three sprites, index 2 leads to 3 mod 3 = 0.
void IndexedButton::OnClicked() {
  // The wrap is a floating-point remainder, truncated; with no sprites the setter gives -1.
  int next = length() > 0 ? static_cast<int>(std::fmod(static_cast<float>(_selected + 1), static_cast<float>(length())))
                          : 0;
  SetSelected(next);
  _onClick.Invoke(_selected);
}

engine::Sprite* IndexedButton::sprite() const {
  // The list can be changed from outside through sourceImages(), so the index may no longer fit
  // it.
  if (_selected < 0 || _selected >= length()) return nullptr;
  return _sourceImages[static_cast<size_t>(_selected)].Get();
}

void IndexedButton::SetSprite(engine::Sprite* sprite) {
  if (_selected < 0 || _selected >= length()) return;
  _sourceImages[static_cast<size_t>(_selected)] = sprite;
  Show();
}

engine::ColorBlock IndexedButton::colors() const {
  return _button ? _button->Colors() : engine::ColorBlock::DefaultColorBlock();
}

void IndexedButton::SetColors(const engine::ColorBlock& colors) {
  if (engine::Button* button = _button.Get()) button->SetColors(colors);
}

void IndexedButton::SetSelected(int value) {
  if (length() == 0) {
    _selected = -1;
    return;
  }
  // With three sprites, 7 becomes 2 and -4 becomes 0.
  _selected = value < 0 ? 0 : value > length() - 1 ? length() - 1 : value;
  Show();
}

void IndexedButton::Show() {
  engine::Button* button = _button.Get();
  if (!button) return;
  if (engine::Image* image = button->GetImage()) image->SetSprite(sprite());
}

ENGINE_REGISTER_TYPE(IndexedButton);

}  // namespace Utility
