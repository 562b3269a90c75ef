#pragma once
// The deck step's mission information dialog and the note shown after the player's own order
// was placed.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/ZoomInPanel.h"

namespace OutGame::Mission {

class MissionInformationDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* TEMPLATE_NAME = "MissionInformationDialog";

  engine::Ref<engine::Text> text;
  engine::Ref<engine::ScrollRect> selfScroll;

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("text", &MissionInformationDialog::text);
    f.Field("selfScroll", &MissionInformationDialog::selfScroll);
  }

 protected:
  // The text cannot be scrolled while the dialog zooms open.
  void OnOpen() override;
};

class MissionAnnouncement : public engine::Behaviour {
 public:
  static constexpr const char* TEMPLATE_NAME = "MissionAnnouncement";

  engine::Ref<engine::Text> _TEXT;

  static void DescribeFields(auto& f) { f.Field("_TEXT", &MissionAnnouncement::_TEXT); }

 protected:
  void Awake() override;
};

}  // namespace OutGame::Mission
