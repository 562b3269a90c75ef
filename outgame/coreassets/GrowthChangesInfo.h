#pragma once
// The predicted changes of a growth as a column of rows made from lobby templates on first use:
// level and experience, HP/AP/DP, the evolution level with its new limit, the buddy skill level
// with its cool time, the skills a grow level or rank unlocks, and the weapon passive-skill
// level with its success rate. A row computes and shows; it never changes the asset.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/ExpBar.h"

namespace OutGame::CoreAssets {

class AbilityListContent;

class GrowthChangesInfoBase : public engine::Behaviour {
 public:
  // The meaning of value depends on the row kind.
  virtual void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t value) = 0;

 protected:
  // Colours the text and drops its outline glow, as a changed value shows plain.
  static void Colour(engine::Text* text, bool rise, bool dropOutline = true);
  static void Show(engine::Text* text, const std::string& value);
  static std::string TextOf(const engine::Ref<engine::Text>& text) { return text ? text->GetText() : std::string(); }
};

class GrowthChangesLevelExp : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesLevelExp";
  // The bar form: the bar runs from the current (or, after a level up, no) experience to the
  // simulated one.
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp) override;
  // The gained-experience form: the experience to add in place of the bar.
  void SetParamsForEnhancementSB(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp);

  bool isLevelUp() const { return _isLevelUp; }
  std::string nowLevelText() const { return TextOf(_NOW_LEVEL); }
  std::string newLevelText() const { return TextOf(_NEW_LEVEL); }
  std::string gettingExpText() const { return TextOf(_GETTING_EXP); }
  QoUI::ExpBar* expBar() const { return _EXP_BAR.Get(); }
  engine::SceneObject* expRoot() const { return _EXP_ROOT.Get(); }
  engine::SceneObject* gettingExpRoot() const { return _GETTING_EXP_ROOT.Get(); }
  engine::Text* newLevel() const { return _NEW_LEVEL.Get(); }

  static void DescribeFields(auto& f) {
    f.Field("_NOW_LEVEL", &GrowthChangesLevelExp::_NOW_LEVEL);
    f.Field("_NEW_LEVEL", &GrowthChangesLevelExp::_NEW_LEVEL);
    f.Field("_EXP_BAR", &GrowthChangesLevelExp::_EXP_BAR);
    f.Field("_EXP_ROOT", &GrowthChangesLevelExp::_EXP_ROOT);
    f.Field("_GETTING_EXP_ROOT", &GrowthChangesLevelExp::_GETTING_EXP_ROOT);
    f.Field("_GETTING_EXP", &GrowthChangesLevelExp::_GETTING_EXP);
  }

 private:
  void FillLevels(const CoreAssetContent& target, int32_t addExp, int32_t& newExp);

  engine::Ref<engine::Text> _NOW_LEVEL, _NEW_LEVEL, _GETTING_EXP;
  engine::Ref<QoUI::ExpBar> _EXP_BAR;
  engine::Ref<engine::SceneObject> _EXP_ROOT, _GETTING_EXP_ROOT;
  bool _isLevelUp = false;
};

class GrowthChangesHpApDp : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesHpApDp";
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t addExp) override;

  std::string nowHpText() const { return TextOf(_NOW_HP); }
  std::string newHpText() const { return TextOf(_NEW_HP); }
  std::string nowApText() const { return TextOf(_NOW_AP); }
  std::string newApText() const { return TextOf(_NEW_AP); }
  std::string nowDpText() const { return TextOf(_NOW_DP); }
  std::string newDpText() const { return TextOf(_NEW_DP); }
  engine::Text* newHp() const { return _NEW_HP.Get(); }

  static void DescribeFields(auto& f) {
    using R = GrowthChangesHpApDp;
    f.Field("_NOW_HP", &R::_NOW_HP);
    f.Field("_NEW_HP", &R::_NEW_HP);
    f.Field("_NOW_AP", &R::_NOW_AP);
    f.Field("_NEW_AP", &R::_NEW_AP);
    f.Field("_NOW_DP", &R::_NOW_DP);
    f.Field("_NEW_DP", &R::_NEW_DP);
  }

 private:
  engine::Ref<engine::Text> _NOW_HP, _NEW_HP, _NOW_AP, _NEW_AP, _NOW_DP, _NEW_DP;
};

class GrowthChangesEvolutionLevel : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesEvolutionLevel";
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) override;
  // The limit at newLevel from the growth tables; the current limit when rarity or level is
  // outside the tables.
  static int32_t NewLevelLimit(const CoreAssetContent& target, int32_t newLevel);

  std::string nameText() const { return TextOf(_NAME); }
  std::string nowLevelText() const { return TextOf(_NOW_LEVEL); }
  std::string newLevelText() const { return TextOf(_NEW_LEVEL); }
  std::string nowLimitText() const { return TextOf(_NOW_LIMIT); }
  std::string newLimitText() const { return TextOf(_NEW_LIMIT); }

  static void DescribeFields(auto& f) {
    using R = GrowthChangesEvolutionLevel;
    f.Field("_NAME", &R::_NAME);
    f.Field("_NOW_LEVEL", &R::_NOW_LEVEL);
    f.Field("_NEW_LEVEL", &R::_NEW_LEVEL);
    f.Field("_NOW_LIMIT", &R::_NOW_LIMIT);
    f.Field("_NEW_LIMIT", &R::_NEW_LIMIT);
  }

 private:
  engine::Ref<engine::Text> _NAME, _NOW_LEVEL, _NEW_LEVEL, _NOW_LIMIT, _NEW_LIMIT;
};

class GrowthChangesSkillLevel : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesSkillLevel";
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) override;

  std::string nowLevelText() const { return TextOf(_NOW_LEVEL); }
  std::string newLevelText() const { return TextOf(_NEW_LEVEL); }
  std::string nowCtText() const { return TextOf(_NOW_CT); }
  std::string newCtText() const { return TextOf(_NEW_CT); }
  std::string skillEffectText() const { return TextOf(_SKILL_EFFECT_NEW); }
  engine::Text* newCt() const { return _NEW_CT.Get(); }

  static void DescribeFields(auto& f) {
    using R = GrowthChangesSkillLevel;
    f.Field("_NOW_LEVEL", &R::_NOW_LEVEL);
    f.Field("_NEW_LEVEL", &R::_NEW_LEVEL);
    f.Field("_NOW_CT", &R::_NOW_CT);
    f.Field("_NEW_CT", &R::_NEW_CT);
    f.Field("_SKILL_EFFECT_NEW", &R::_SKILL_EFFECT_NEW);
  }

 private:
  engine::Ref<engine::Text> _NOW_LEVEL, _NEW_LEVEL, _NOW_CT, _NEW_CT, _SKILL_EFFECT_NEW;
};

class GrowthChangesUnlockSkill : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesUnlockSkill";
  static constexpr int kSlots = 4;
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t newLevel) override;

  std::string infoText() const { return TextOf(_INFO); }
  AbilityListContent* ability(int slot) const;

  static void DescribeFields(auto& f) { f.Field("_INFO", &GrowthChangesUnlockSkill::_INFO); }

 private:
  AbilityListContent* Slot(int slot);

  engine::Ref<engine::Text> _INFO;
  engine::Ref<AbilityListContent> _abilities[kSlots];
};

class GrowthChangesPassiveSkillLevel : public GrowthChangesInfoBase {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesPassiveSkillLevel";
  // rate in ten-thousandths.
  void SetParams(const std::shared_ptr<CoreAssetContent>& target, int32_t rate) override;

  std::string nowLevelText() const { return TextOf(_NOW_LEVEL); }
  std::string newLevelText() const { return TextOf(_NEW_LEVEL); }
  std::string rateText() const { return TextOf(_RATE); }
  std::string informationText() const { return TextOf(_INFORMATION); }

  static void DescribeFields(auto& f) {
    using R = GrowthChangesPassiveSkillLevel;
    f.Field("_NOW_LEVEL", &R::_NOW_LEVEL);
    f.Field("_NEW_LEVEL", &R::_NEW_LEVEL);
    f.Field("_RATE", &R::_RATE);
    f.Field("_INFORMATION", &R::_INFORMATION);
  }

 private:
  engine::Ref<engine::Text> _NOW_LEVEL, _NEW_LEVEL, _RATE, _INFORMATION;
};

// The holder: one row per kind under _CONTENTS_ROOT, made on first use and refilled after, for
// the detail view's current asset (or the target set here).
class GrowthChangesInfo : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "OutGame.CoreAssets.GrowthChangesInfo";

  void Clear();
  void UpdateChangesLevelExp(int32_t addExp, bool forEnhancementSB);
  void UpdateChangesHpApDp(int32_t addExp);
  // The evolution row and the unlocked-skill row.
  void UpdateChangesEvolutionLevel(int32_t newLevel);
  void UpdateChangesSkillLevel(int32_t newLevel);
  void UpdateChangesPassiveSkillLevel(int32_t rate);

  // The asset the rows are filled for; null: the detail view's current one.
  void SetTarget(std::shared_ptr<CoreAssetContent> target) { _target = std::move(target); }
  std::shared_ptr<CoreAssetContent> target() const;

  GrowthChangesLevelExp* changesLevelExp() const { return _levelExp.Get(); }
  GrowthChangesHpApDp* changesHpApDp() const { return _hpApDp.Get(); }
  GrowthChangesEvolutionLevel* changesEvolutionLevel() const { return _evolutionLevel.Get(); }
  GrowthChangesSkillLevel* changesSkillLevel() const { return _skillLevel.Get(); }
  GrowthChangesUnlockSkill* changesUnlockSkill() const { return _unlockSkill.Get(); }
  GrowthChangesPassiveSkillLevel* changesPassiveSkillLevel() const { return _passiveSkillLevel.Get(); }
  engine::Transform* contentsRoot() const { return _CONTENTS_ROOT ? _CONTENTS_ROOT.Get() : GetTransform(); }

  static void DescribeFields(auto& f) { f.Field("_CONTENTS_ROOT", &GrowthChangesInfo::_CONTENTS_ROOT); }

 private:
  template <class Row>
  Row* Make(engine::Ref<Row>& held, const char* templateName);

  engine::Ref<engine::Transform> _CONTENTS_ROOT;
  engine::Ref<GrowthChangesLevelExp> _levelExp;
  engine::Ref<GrowthChangesHpApDp> _hpApDp;
  engine::Ref<GrowthChangesEvolutionLevel> _evolutionLevel;
  engine::Ref<GrowthChangesSkillLevel> _skillLevel;
  engine::Ref<GrowthChangesUnlockSkill> _unlockSkill;
  engine::Ref<GrowthChangesPassiveSkillLevel> _passiveSkillLevel;
  std::shared_ptr<CoreAssetContent> _target;
};

}  // namespace OutGame::CoreAssets
