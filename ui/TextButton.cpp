/*
 * Looks up the label below the button on every call; without one, the text is dropped.
 */
#include "ui/TextButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace ui {

ENGINE_REGISTER_TYPE(TextButton);

void TextButton::SetText(std::string text) {
  if (auto* label = GetSceneObject()->GetComponentInChildren<engine::Text>(true)) label->SetText(std::move(text));
}

}  // namespace ui
