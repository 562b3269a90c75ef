#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/CommonDetailContentData.h"
#include "ui/WeaponPassiveSkillIcon.h"

namespace OutGame {

// One skill row of the detail dialog: name, text, icon and, for abilities, the charge turns.
class CommonDetailSkillParamContent : public engine::Behaviour {
 public:
  static constexpr const char* COOL_TIME = "s_charge_turn";
  enum class ICON_TYPE : int16_t { ABILITY = 0, PERSONAL = 1, LINK = 2, DIVIDER = 3 };

  engine::Ref<engine::Text> skillName;
  engine::Ref<engine::Text> skillText;
  engine::Ref<engine::Text> coolTimeNumber;
  engine::Ref<engine::Text> coolTimeLabel;
  engine::Ref<engine::Image> skillIcon;

  void SetParams(const ui::CommonDetailContentData::SkillData& skill, ICON_TYPE type, int32_t slot);
  // The badge made for a link skill, or null.
  ui::WeaponPassiveSkillIcon* passiveSkillIcon() const { return passiveSkillIcon_.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("skillName", &CommonDetailSkillParamContent::skillName);
    f.Field("skillText", &CommonDetailSkillParamContent::skillText);
    f.Field("coolTimeNumber", &CommonDetailSkillParamContent::coolTimeNumber);
    f.Field("coolTimeLabel", &CommonDetailSkillParamContent::coolTimeLabel);
    f.Field("skillIcon", &CommonDetailSkillParamContent::skillIcon);
  }

 private:
  engine::Ref<ui::WeaponPassiveSkillIcon> passiveSkillIcon_;
};

}  // namespace OutGame
