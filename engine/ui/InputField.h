#pragma once
#include <cstdint>
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A one-line text entry. The text is shown by its text component; editing runs between
// ActivateInputField and DeactivateInputField, and whoever feeds the keys (the device's touch
// keyboard) changes the text through SetText meanwhile. The character limit (UTF-16 units, 0:
// none) is kept for the owner to apply; the field itself does not count characters.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  class OnChangeEvent : public UIEvent<std::string> {};
  class SubmitEvent : public UIEvent<std::string> {};

  const std::string& GetText() const { return text_; }
  // Changes the text and raises the value-changed event when it differs.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);
  int32_t CharacterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int32_t limit) { characterLimit_ = limit < 0 ? 0 : limit; }
  Text* TextComponent() const { return textComponent_.Get(); }
  void SetTextComponent(Text* text);

  bool IsFocused() const { return isFocused_; }
  // Starts editing when the field is active and interactable; the text at that moment is
  // what a cancel goes back to.
  void ActivateInputField();
  // Ends editing and raises the end-edit event with the text; a cancel first restores the text
  // editing started with. Nothing happens while not editing.
  void DeactivateInputField(bool cancelled = false);

  OnChangeEvent& onValueChanged() { return onValueChanged_; }
  SubmitEvent& onEndEdit() { return onEndEdit_; }

  void OnPointerClick(PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    Selectable::DescribeFields(f);
    f.Field("text", &InputField::text_);
    f.Field("characterLimit", &InputField::characterLimit_);
    f.Field("textComponent", &InputField::textComponent_);
    f.Field("onValueChanged", &InputField::onValueChanged_);
    f.Field("onEndEdit", &InputField::onEndEdit_);
  }

 protected:
  void OnDisable() override;

 private:
  void ShowText();

  std::string text_;
  int32_t characterLimit_ = 0;
  Ref<Text> textComponent_;
  OnChangeEvent onValueChanged_;
  SubmitEvent onEndEdit_;
  bool isFocused_ = false;
  std::string textAtActivation_;
};

}  // namespace engine
