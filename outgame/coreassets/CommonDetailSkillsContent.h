#pragma once
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CommonDetailHeadline.h"
#include "outgame/coreassets/CommonDetailSkillParamContent.h"
#include "ui/CommonDetailContentData.h"

namespace OutGame {

// The detail dialog's skill list: headlines and rows, in a scroll area once they outgrow it, or
// an item's text. Rows are added on each fill and never removed: a dialog is filled once.
class CommonDetailSkillsContent : public engine::Behaviour {
 public:
  static constexpr const char* CHARA_SKILL = "n_c_skill";
  static constexpr const char* GOD_BURST_SKILL = "n_g_skill";
  static constexpr const char* GOD_LINK_SKILL = "n_g_passive";
  static constexpr const char* DIVIDER_SKILL = "n_b_skill";
  static constexpr const char* PERSONAL_SKILL = "n_c_passive";
  static constexpr const char* LEVEL = "c_level";
  static constexpr const char* ITEM_TITLE = "m_item_list_text";
  static constexpr int32_t MAX_CONTENT = 4;

  engine::Ref<CommonDetailHeadline> headlineTemplate;
  engine::Ref<CommonDetailSkillParamContent> skillTemplate;
  engine::Ref<engine::SceneObject> lineTemplate;
  engine::Ref<engine::ScrollRect> detailsScroll;
  engine::Ref<engine::Text> itemText;

  void SetParams(const ui::CommonDetailContentData& data);
  // The vertical scroll bar's value; 1 is the top.
  void SetScrollValue(float value);

  static void DescribeFields(auto& f) {
    f.Field("headlineTemplate", &CommonDetailSkillsContent::headlineTemplate);
    f.Field("skillTemplate", &CommonDetailSkillsContent::skillTemplate);
    f.Field("lineTemplate", &CommonDetailSkillsContent::lineTemplate);
    f.Field("detailsScroll", &CommonDetailSkillsContent::detailsScroll);
    f.Field("itemText", &CommonDetailSkillsContent::itemText);
  }

 private:
  using SkillList = std::vector<ui::CommonDetailContentData::SkillData>;
  CommonDetailHeadline* AddHeadline(engine::Transform* parent, const char* title, std::optional<int32_t> level);
  void AddRows(engine::Transform* parent, const SkillList& skills, CommonDetailSkillParamContent::ICON_TYPE type,
               bool separated, bool slotted);
};

}  // namespace OutGame
