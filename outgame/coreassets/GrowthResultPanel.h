#pragma once
// What a growth changed, from the rows the confirmation panel predicted before the call: old and
// new level, the experience bar, HP/AP/DP, the buddy skill level, the grow rank or grow level
// with the new level limit, the weapon passive-skill level and, for evolutions and
// amplification, the asset's abilities below.
#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/GrowthChangesInfo.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "ui/FadeInPanel.h"

namespace OutGame::CoreAssets {

class AbilityPanel;

class GrowthResultPanel : public BaseSystem::UI::FadeInPanel, public IGrowthResultPanel {
 public:
  static constexpr float UPPER_MARGIN = 80;
  static constexpr const char* SE_LEVEL_UP = "SE_SYS_SM_LEVELUP";

  void ShowChanges(const IGrowthConfirmationPanel& predicted, GrowthType growthType, bool withPassiveSkillRow) override;

  void SetParams(const GrowthChangesLevelExp& changesLevelExp, const GrowthChangesHpApDp* changesHpApDp);
  void SetParams(const GrowthChangesPassiveSkillLevel& changesPassiveSkillLevel);
  void SetParams(const GrowthChangesEvolutionLevel& changesEvolutionLevel);
  void SetParams(const GrowthChangesSkillLevel& changesSkillLevel);
  // A result line: its first child's text shows the old value, that text's first grandchild's
  // text the new one in the rise colour.
  static void SetParams(engine::SceneObject* go, const std::string& old, const std::string& now);
  static engine::Text* OldText(engine::SceneObject* go);
  static engine::Text* NewText(engine::SceneObject* go);
  void OnClickOK();

  engine::Text* title1() const { return _TITLE1.Get(); }
  engine::Text* title2() const { return _TITLE2.Get(); }
  engine::RectTransform* upper() const { return _UPPER.Get(); }
  engine::RectTransform* upperContent() const { return _UPPER_CONTENT.Get(); }
  AbilityPanel* abilityPanel() const { return _ABILITY_PANEL.Get(); }
  engine::SceneObject* level() const { return _LEVEL.Get(); }
  engine::SceneObject* exp() const { return _EXP.Get(); }
  engine::SceneObject* hp() const { return _HP.Get(); }
  engine::SceneObject* ap() const { return _AP.Get(); }
  engine::SceneObject* dp() const { return _DP.Get(); }
  engine::SceneObject* buddySkillLevel() const { return _BUDDY_SKILL_LEVEL.Get(); }
  engine::SceneObject* awakeningLevel() const { return _AWAKENING_LEVEL.Get(); }
  engine::SceneObject* modificationLevel() const { return _MODIFICATION_LEVEL.Get(); }
  engine::SceneObject* levelLimit() const { return _LEVEL_LIMIT.Get(); }
  engine::SceneObject* weaponPassiveLevel() const { return _WEAPON_PASSIVE_LEVEL.Get(); }

  static void DescribeFields(auto& f) {
    using P = GrowthResultPanel;
    FadeInPanel::DescribeFields(f);
    f.Field("_TITLE1", &P::_TITLE1);
    f.Field("_TITLE2", &P::_TITLE2);
    f.Field("_UPPER", &P::_UPPER);
    f.Field("_UPPER_CONTENT", &P::_UPPER_CONTENT);
    f.Field("_ABILITY_PANEL", &P::_ABILITY_PANEL);
    f.Field("_LEVEL", &P::_LEVEL);
    f.Field("_EXP", &P::_EXP);
    f.Field("_HP", &P::_HP);
    f.Field("_AP", &P::_AP);
    f.Field("_DP", &P::_DP);
    f.Field("_BUDDY_SKILL_LEVEL", &P::_BUDDY_SKILL_LEVEL);
    f.Field("_AWAKENING_LEVEL", &P::_AWAKENING_LEVEL);
    f.Field("_MODIFICATION_LEVEL", &P::_MODIFICATION_LEVEL);
    f.Field("_LEVEL_LIMIT", &P::_LEVEL_LIMIT);
    f.Field("_WEAPON_PASSIVE_LEVEL", &P::_WEAPON_PASSIVE_LEVEL);
  }

 protected:
  engine::Routine OnStart() override;

 private:
  static engine::Routine Settle(engine::Ref<GrowthResultPanel> self);
  void FillAbilities();

  engine::Ref<engine::Text> _TITLE1, _TITLE2;
  engine::Ref<engine::RectTransform> _UPPER, _UPPER_CONTENT;
  engine::Ref<AbilityPanel> _ABILITY_PANEL;
  engine::Ref<engine::SceneObject> _LEVEL, _EXP, _HP, _AP, _DP, _BUDDY_SKILL_LEVEL, _AWAKENING_LEVEL, _MODIFICATION_LEVEL,
      _LEVEL_LIMIT, _WEAPON_PASSIVE_LEVEL;
};

}  // namespace OutGame::CoreAssets
