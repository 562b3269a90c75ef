#pragma once
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A selectable that raises its click event on a left click or a submit while it is active
// and interactable.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  class ButtonClickedEvent : public UIEvent<> {};

  ButtonClickedEvent& onClick() { return onClick_; }
  // Replaces the whole event, template listeners included.
  void SetOnClick(ButtonClickedEvent e) { onClick_ = std::move(e); }

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

  static void DescribeFields(auto& f) {
    Selectable::DescribeFields(f);
    f.Field("onClick", &Button::onClick_);
  }

 private:
  void Press();
  Routine FinishSubmit(float fadeTime);

  ButtonClickedEvent onClick_;
};

}  // namespace engine
