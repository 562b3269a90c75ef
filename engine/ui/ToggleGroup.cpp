/*
 * Tracks the registered toggles in order of registration and corrects their values by calling back
 * into them. A toggle that turns on reports to NotifyToggleOn, which switches the others off
 * through their own setters, so each of them consults the group again.
 */
#include "engine/ui/ToggleGroup.h"
#include "engine/SceneObject.h"

#include <algorithm>

#include "engine/TypeRegistry.h"
#include "engine/ui/Toggle.h"

namespace engine {

// Returns a separate list without dead references, so listeners that register or unregister
// toggles do not disturb a caller's loop.
std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> found;
  for (const auto& t : toggles_)
    if (t) found.push_back(t.Get());
  return found;
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Toggles()) {
    if (t == toggle) continue;
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const auto& t : toggles_)
    if (t.Get() == toggle) return;
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::EnsureValidState() {
  auto toggles = Toggles();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !toggles.empty()) {
    toggles.front()->SetIsOn(true);
    NotifyToggleOn(toggles.front());
  }
  auto active = ActiveToggles();
  if (active.size() > 1) {
    // The earliest registered one wins: with A off, B on and C on, B stays and C goes off.
    Toggle* first = GetFirstActiveToggle();
    for (Toggle* t : active)
      if (t != first) t->SetIsOn(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (Toggle* t : Toggles())
    if (t->IsOn()) on.push_back(t);
  return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  for (Toggle* t : Toggles())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff_;
  // Without this the last toggle on would turn itself back on, because Toggle::Set refuses to
  // leave the group with none.
  allowSwitchOff_ = true;
  for (Toggle* t : Toggles()) {
    if (sendCallback) t->SetIsOn(false);
    else t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = old;
}

ENGINE_REGISTER_TYPE(ToggleGroup);

}  // namespace engine
