/*
 * Clicks, submits and the public setters end in Set, which settles the new value with the group,
 * starts the graphic's fade and then tells the listeners. Enabling joins the group and disabling
 * leaves it, while the stored reference stays for the next enable.
 */
#include "engine/ui/Toggle.h"

#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  SetToggleGroup(group, true);
  PlayEffect(true);
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  PlayEffect(true);
}

void Toggle::SetToggleGroup(ToggleGroup* group, bool setMemberValue) {
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(this);
  if (setMemberValue) group_ = group;
  if (group && IsActive()) group->RegisterToggle(this);
  if (group && isOn_ && IsActive()) group->NotifyToggleOn(this);
}

void Toggle::Set(bool value, bool sendCallback) {
  if (isOn_ == value) return;
  // Stored before the group is asked, since AnyTogglesOn reads it: the others can go off because
  // this one already counts as on.
  isOn_ = value;
  if (ToggleGroup* group = group_.Get(); group && group->IsActive() && IsActive()) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      // The last toggle on cannot go off when the group forbids it: true becomes false, none is
      // on, so it returns to true, and listeners are called with true.
      isOn_ = true;
      group->NotifyToggleOn(this, sendCallback);
    }
  }
  PlayEffect(toggleTransition_ == ToggleTransition::None);
  if (sendCallback) onValueChanged_.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
  Graphic* g = graphic_.Get();
  if (!g) return;
  g->CrossFadeAlpha(isOn_ ? 1.0F : 0.0F, instant ? 0.0F : 0.1F, true);
}

void Toggle::InternalToggle() {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) { InternalToggle(); }

void Toggle::OnEnable() {
  Selectable::OnEnable();
  SetToggleGroup(group_.Get(), false);
  PlayEffect(true);
}

void Toggle::OnDisable() {
  SetToggleGroup(nullptr, false);
  Selectable::OnDisable();
}

ENGINE_REGISTER_TYPE(Toggle);

}  // namespace engine
