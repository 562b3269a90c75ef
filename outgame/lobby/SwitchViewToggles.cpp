#include "outgame/lobby/SwitchViewToggles.h"

namespace OutGame {

void SwitchViewToggles::Awake() {
  engine::Button* button = _switchButton.Get();
  if (!button) return;
  button->onClick().RemoveAllListeners();
  engine::Ref<SwitchViewToggles> self(this);
  button->onClick().AddListener([self] {
    if (self) self->OnClick();
  });
}

void SwitchViewToggles::OnClick() {
  const auto count = static_cast<int32_t>(_viewList.size());
  // An empty list has no next view (and the modulo would divide by zero).
  if (count == 0) return;
  for (int32_t i = 0; i < count; ++i) {
    if (i == _index && _onClick) _onClick(i);
    if (engine::SceneObject* view = _viewList[static_cast<std::size_t>(i)].Get()) view->SetActive(i == _index);
  }
  // Sign-following remainder, as the template may hold any start value.
  _index = static_cast<int32_t>((static_cast<int64_t>(_index) + 1) % count);
}

ENGINE_REGISTER_TYPE(SwitchViewToggles);
ENGINE_REGISTER_EVENT_METHOD(SwitchViewToggles, OnClick);

}  // namespace OutGame
