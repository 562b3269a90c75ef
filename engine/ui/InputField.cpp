/*
 * Holds the text of an entry field, mirrors it into the text component and tracks one edit from
 * activation to its end.
 */
#include "engine/ui/InputField.h"

#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void InputField::SetText(std::string text) {
  if (text == text_) return;
  // Stored and shown before the event, so listeners already see the new text.
  SetTextWithoutNotify(std::move(text));
  onValueChanged_.Invoke(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
  text_ = std::move(text);
  ShowText();
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  ShowText();
}

void InputField::ShowText() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
}

void InputField::ActivateInputField() {
  // Returning while focused keeps a second click from replacing the text a cancel restores.
  if (isFocused_ || !IsActive() || !IsInteractable()) return;
  isFocused_ = true;
  textAtActivation_ = text_;
}

void InputField::DeactivateInputField(bool cancelled) {
  if (!isFocused_) return;
  // Focus is dropped before the events, so a listener that deactivates again does nothing. A
  // cancel that changes the text raises value-changed before end-edit.
  isFocused_ = false;
  if (cancelled) SetText(textAtActivation_);
  onEndEdit_.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  ActivateInputField();
}

void InputField::OnDisable() {
  // An edit ends silently when the field goes away.
  isFocused_ = false;
  Selectable::OnDisable();
}

ENGINE_REGISTER_TYPE(InputField);

}  // namespace engine
