#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "ui/FadeInPanel.h"

namespace OutGame {

// The talking character's line.
class CharacterTalkPanel : public BaseSystem::UI::FadeInPanel {
 public:
  engine::Ref<engine::Text> _Text;

  // Appends the comments, one per line, and opens the panel.
  void SetComments(const std::vector<std::string>& comments);
  void OpenComments();
  void CloseComments();
  std::string text() const { return _Text ? _Text->GetText() : std::string(); }

  static void DescribeFields(auto& f) {
    FadeInPanel::DescribeFields(f);
    f.Field("_Text", &CharacterTalkPanel::_Text);
  }
};

}  // namespace OutGame
