#pragma once
#include <memory>

#include "engine/ui/Text.h"
#include "outgame/coreassets/CommonDetailMainContent.h"
#include "outgame/coreassets/CommonDetailSkillsContent.h"
#include "outgame/coreassets/CommonDetailStatusContent.h"
#include "ui/CommonDetailContentData.h"
#include "ui/ICommonDetailDialog.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The pop-up that shows one character, buddy, weapon or item from its view model, opened by a
// long press on an icon. A closed dialog destroys itself, so dialogs never pile up under the
// overlay canvas.
class CommonDetailDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  static constexpr const char* MAX_CHARACTER = "m_common_detail_max_character";
  static constexpr const char* MAX_DIVIDER = "m_common_detail_max_divider";
  static constexpr const char* MAX_WEAPON = "m_common_detail_max_weapon";

  engine::Ref<CommonDetailMainContent> mainContent;
  engine::Ref<CommonDetailStatusContent> statusContent;
  engine::Ref<CommonDetailSkillsContent> skillsContent;
  engine::Ref<engine::Text> maxMessage;

  // A new dialog on the lobby's overlay canvas, filled and opening; null without the lobby's
  // templates.
  static CommonDetailDialog* Create(const ui::CommonDetailContentData& data);
  // Fills and opens; null data opens nothing.
  void SetParams(const ui::CommonDetailContentData* data);

  // Answers the icons' long press in the running client.
  static void Install();

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("mainContent", &CommonDetailDialog::mainContent);
    f.Field("statusContent", &CommonDetailDialog::statusContent);
    f.Field("skillsContent", &CommonDetailDialog::skillsContent);
    f.Field("maxMessage", &CommonDetailDialog::maxMessage);
  }
};

}  // namespace OutGame
