/*
 * Declares a switch whose value may be overruled by the group it belongs to. The inline setters
 * pass through Set, while fields filled through DescribeFields bypass it, so OnEnable registers
 * with the group and brings the graphic in line with the value.
 */
#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class ToggleGroup;

// An on/off control: a click or submit flips it; its graphic (the check mark) shows while on.
// In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  enum class ToggleTransition { None = 0, Fade = 1 };
  class ToggleEvent : public UIEvent<bool> {};

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool value) { Set(value, true); }
  // Silences the whole change: toggles that the group turns off as a result do not call their
  // listeners either.
  void SetIsOnWithoutNotify(bool value) { Set(value, false); }
  ToggleGroup* Group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);
  Graphic* GetGraphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* g);
  ToggleTransition GetToggleTransition() const { return toggleTransition_; }
  // Takes effect at the next change of value; a fade already started is left alone.
  void SetToggleTransition(ToggleTransition t) { toggleTransition_ = t; }
  ToggleEvent& onValueChanged() { return onValueChanged_; }
  void SetOnValueChanged(ToggleEvent e) { onValueChanged_ = std::move(e); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static void DescribeFields(auto& f) {
    Selectable::DescribeFields(f);
    f.Field("isOn", &Toggle::isOn_);
    f.Field("group", &Toggle::group_);
    f.Field("graphic", &Toggle::graphic_);
    f.Field("toggleTransition", &Toggle::toggleTransition_);
    f.Field("onValueChanged", &Toggle::onValueChanged_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Set(bool value, bool sendCallback);
  // With setMemberValue false only the registration changes and group_ is kept, which lets a
  // disabled toggle rejoin the same group later.
  void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
  void InternalToggle();
  void PlayEffect(bool instant);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
  ToggleTransition toggleTransition_ = ToggleTransition::Fade;
  ToggleEvent onValueChanged_;
};

}  // namespace engine
