/*
 * Turns pointer input into flag changes, with a press that leaves the switch no longer counting as
 * a tap. Taps and SetIsOn both end in OnClick, which applies the group rule, redraws through
 * SetFlag and then raises the event.
 */
#include "ui/ToggleSwitch.h"

#include "engine/SceneObject.h"
#include "ui/QoTypeSelector.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(ToggleSwitch);

void ToggleSwitch::Awake() { _typeSelecter = GetSceneObject()->GetComponentInParent<QoUI::QoTypeSelector>(true); }

void ToggleSwitch::SetIsOn(bool value) {
  if (value != _isOn) OnClick();
}

std::vector<ToggleSwitch*> ToggleSwitch::GroupedSiblings() const {
  std::vector<ToggleSwitch*> grouped;
  engine::Transform* parent = GetTransform()->Parent();
  if (!parent) return grouped;
  for (int i = 0; i < parent->ChildCount(); ++i) {
    auto* sibling = parent->GetChild(i)->GetSceneObject()->GetComponent<ToggleSwitch>();
    if (sibling && sibling->_isGrouping) grouped.push_back(sibling);
  }
  return grouped;
}

void ToggleSwitch::OnClick() {
  if (_typeSelecter && !_typeSelecter->IsEnable()) return;
  if (_isGrouping) {
    // A grouped switch can't turn itself off, so SetIsOn(false) has no effect on it.
    if (_isOn) return;
    if (!GetTransform()->Parent()) return;
    // Siblings go off through SetFlag, so only the tapped switch raises an event.
    for (ToggleSwitch* sibling : GroupedSiblings()) {
      if (sibling->_isOn) sibling->SetFlag(false);
    }
  }
  SetFlag(!_isOn);
  _onChangeEvent.Invoke(_ID, _isOn);
}

void ToggleSwitch::NormalizeToggleSwitch() {
  if (!GetTransform()->Parent()) return;
  const std::vector<ToggleSwitch*> grouped = GroupedSiblings();
  // This switch has priority, then the first one on in child order. With off, on, on, a call on
  // the third keeps the third; a call on the first keeps the second.
  ToggleSwitch* kept = _isOn && _isGrouping ? this : nullptr;
  for (size_t i = 0; i < grouped.size(); ++i) {
    grouped[i]->_ID = static_cast<int>(i);
    if (!kept && grouped[i]->_isOn) kept = grouped[i];
  }
  for (ToggleSwitch* sw : grouped)
    if (sw != kept && sw->_isOn) sw->SetFlag(false);
  if (!kept && !grouped.empty()) grouped.front()->SetFlag(true);
}

void ToggleSwitch::OnPointerDown(engine::PointerEventData& /*eventData*/) { _isPrees = true; }

void ToggleSwitch::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  if (_isPrees) OnClick();
}

void ToggleSwitch::OnPointerExit(engine::PointerEventData& /*eventData*/) { _isPrees = false; }

}  // namespace BaseSystem::UI
