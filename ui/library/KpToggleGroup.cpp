/*
 * Keeps SelectIndex and the toggles' IsOn flags in step: Bind installs a listener on each toggle,
 * a click arrives through it at _OnChangeToggle, and the new index is stored, reported and bound
 * back onto the toggles.
 */
#include "ui/library/KpToggleGroup.h"

#include "engine/SceneObject.h"

namespace Kp {

void KpToggleGroup::Bind() {
  for (size_t i = 0; i < ToggleList.size(); ++i) {
    KpToggle* toggle = ToggleList[i].Get();
    if (!toggle) continue;
    const int index = static_cast<int>(i);
    toggle->ToggleID = index;
    KpToggle::KpToggleEvent event;
    engine::Ref<KpToggleGroup> self(this);
    event.AddListener([self](int id, bool isOn) {
      if (KpToggleGroup* group = self.Get()) group->_OnChangeToggle(id, isOn);
    });
    toggle->OnChangeToggle = std::move(event);
    toggle->IsOn = index == SelectIndex;
  }
}

void KpToggleGroup::Refresh() {
  Bind();
  for (const auto& toggle : ToggleList)
    if (KpToggle* t = toggle.Get()) t->Refresh();
}

void KpToggleGroup::_OnChangeToggle(int iToggleID, bool iIsOn) {
  if (!iIsOn && !IsValidNonSelect) {
    // The selected toggle cannot be switched off: binding switches it on again.
    Refresh();
    return;
  }
  // With toggle 0 selected, a click on toggle 2 reports (0, 2); if none may be selected, clicking
  // 2 again reports (2, -1).
  int id = iIsOn ? iToggleID : -1;
  int old = SelectIndex;
  SelectIndex = id;
  OnChangeToggle.Invoke(old, id);
  Refresh();
}

ENGINE_REGISTER_TYPE(KpToggleGroup);

}  // namespace Kp
