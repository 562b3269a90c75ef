#include "ui/ToggleSwitchText.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace ui {

ENGINE_REGISTER_TYPE(ToggleSwitchText);

void ToggleSwitchText::Start() {
  toggleSwitch = GetSceneObject()->GetComponent<BaseSystem::UI::ToggleSwitch>();
  if (toggleSwitch) Show(toggleSwitch->isOn());
}

void ToggleSwitchText::OnTapToggle(int /*index*/, bool isOn) { Show(isOn); }

void ToggleSwitchText::Show(bool isOn) {
  const size_t slot = isOn ? 1 : 0;
  // Two keys are required; a short list shows nothing rather than reading past it.
  if (slot >= gameTextIds.size()) {
    engine::Debug::LogError("ToggleSwitchText: gameTextIds must hold two keys");
    return;
  }
  if (mappedText) mappedText->SetTextByKey(gameTextIds[slot]);
}

}  // namespace ui
