/*
 * Gathers a character's comments into one text block and shows or hides the panel; the text is
 * emptied on close, so comments set while it stays open add up.
 */
#include "outgame/basecamp/CharacterTalkPanel.h"

#include "engine/SceneObject.h"

namespace OutGame {

ENGINE_REGISTER_TYPE(CharacterTalkPanel);

void CharacterTalkPanel::SetComments(const std::vector<std::string>& comments) {
  if (_Text) {
    std::string text = _Text->GetText();
    for (const std::string& comment : comments) {
      // The break goes between entries only, so "A" followed by "B" leaves no blank line at the
      // top.
      if (!text.empty()) text += "\n";
      text += comment;
    }
    _Text->SetText(std::move(text));
  }
  OpenComments();
}

void CharacterTalkPanel::OpenComments() {
  if (!GetSceneObject()->ActiveSelf()) GetSceneObject()->SetActive(true);
  Open();
}

void CharacterTalkPanel::CloseComments() {
  Close();
  if (_Text) _Text->SetText("");
}

}  // namespace OutGame
