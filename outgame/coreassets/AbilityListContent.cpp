/*
 * Fills one skill row from master data and reports whether there was anything to show.
 * CreateTemplate makes the row and calls the content overload of SetParams, which picks the ids
 * and levels for the asset type and passes them to the second overload, which chooses one of the
 * three panel builders. The builder's bool travels back up the same path, and on false
 * CreateTemplate deactivates the row. Builders may write some texts before they return false, so
 * the result has to be checked before a row is shown. Interface references are tested before use,
 * so a template may leave parts out.
 */
#include "outgame/coreassets/AbilityListContent.h"

#include "app/text/ID2Text.h"
#include "app/text/NameUtility.h"
#include "data/master/MasterData.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/QoUICommonResources.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame::CoreAssets {
namespace {

using Utility::NameUtility;
using Slot = Master::mst_weapons::WeaponPassiveSkillSlot;

// Gives null when the common resources don't exist, and callers pass that on to SetSprite as it
// is.
engine::Sprite* SkillTypeIcon(int32_t index) {
  const QoUI::QoUICommonResources* resources = QoUI::QoUICommonResources::IfExists();
  return resources ? QoUI::QoUICommonResources::SpriteAt(resources->skillTypeIcons, index) : nullptr;
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// A null table yields a default-constructed value, which for pointer rows is null, so callers need
// a single test for a null table and a null row.
template <class Map, class Key>
typename Map::mapped_type Find(const std::shared_ptr<const Map>& map, const Key& key) {
  return map ? map->Get(key) : typename Map::mapped_type{};
}

}  // namespace

// Returns null only when the template can't be instantiated. A row with nothing to show is still
// returned, inactive, so callers must test the active state as well as the pointer.
AbilityListContent* AbilityListContent::CreateTemplate(const CoreAssetContent& content, int32_t index,
                                                       std::string_view templateName, engine::Transform* parent) {
  auto* row = OutGameManager::InstantiateTemplate<AbilityListContent>(templateName, parent);
  if (!row) return nullptr;
  if (!row->SetParams(content, index)) row->GetSceneObject()->SetActive(false);
  return row;
}

// The two numbers handed on differ by type. A character sends its grow_rank as growth level and 0
// as skill level, which its panel doesn't take. A buddy sends its skill id in place of a master
// id. A missing asset or a medal gives false before any text is touched.
bool AbilityListContent::SetParams(const CoreAssetContent& content, int32_t index) {
  switch (content.type()) {
    case GameDefine::CoreAssetType::Character:
      if (content.isMedal() || !content.character()) return false;
      return SetParams(index, content.type(), content.masterID(), 0, content.character()->grow_rank);
    case GameDefine::CoreAssetType::Buddy:
      if (!content.buddy() || !content.masterBuddy()) return false;
      return SetParams(index, content.type(), content.masterBuddy()->mst_buddy_skill_id, content.buddy()->skill_level, 0);
    case GameDefine::CoreAssetType::Soulbrand:
      if (!content.soulbrand()) return false;
      // Index 0 is the burst skill, which has no level to show, so it gets 0; indexes 1 and 2 get
      // the passive skill level. The grow_level arrives in MakeSoulbrandPanel as
      // modificationLevel.
      return SetParams(index, content.type(), content.masterID(), index == 0 ? 0 : content.soulbrand()->passive_skill_level,
                       content.soulbrand()->grow_level);
    default: return false;
  }
}

bool AbilityListContent::SetParams(int32_t index, GameDefine::CoreAssetType type, int32_t masterId, int32_t skillLevel,
                                   int32_t growthLevel) {
  switch (type) {
    case GameDefine::CoreAssetType::Character: return MakeCharacterPanel(index, masterId, growthLevel);
    case GameDefine::CoreAssetType::Buddy: return MakeBuddyPanel(index, masterId, skillLevel);
    case GameDefine::CoreAssetType::Soulbrand: return MakeSoulbrandPanel(index, masterId, skillLevel, growthLevel);
    default: return false;
  }
}

// Only ever switches the holder on, so a row that never gets here, such as a passive skill, keeps
// the state its template gave it.
void AbilityListContent::SetTurn(const char* label, int32_t value) {
  if (turnHolder) turnHolder->SetActive(true);
  SetText(turnLabelText, QoTextExtentions::ID2Text::ToText(label));
  SetText(turnValueText, std::to_string(value));
}

// Skill sets are keyed by character and growth level together: character 12 at level 3 is looked
// up as (12, 3), and the index then picks one of the four slots in that set.
bool AbilityListContent::MakeCharacterPanel(int32_t index, int32_t masterId, int32_t growthLevel) {
  const auto set = Find(Master::MasterData::CharacterSkillSets(), std::make_pair(masterId, growthLevel));
  // The range test has to come before the cast below, which would turn any number into a Slot.
  if (!set || index < 0 || index > 3) return false;
  const int32_t skillId = set->GetCharacterSkillId(static_cast<Master::mst_character_skill_sets::Slot>(index));
  // A skill id of 0 marks an empty slot, so the row ends up hidden.
  if (skillId == 0) return false;
  SetText(nameText, NameUtility::GetAbilityName(skillId));
  SetText(explanationText, NameUtility::GetAbilityDescription(skillId));
  const auto skill = Find(Master::MasterData::CharacterSkills(), skillId);
  if (!skill) return false;
  if (iconImage) iconImage->SetSprite(SkillTypeIcon(skill->skill_type_id));
  SetTurn(CHARGE_TURN, skill->cool_time);
  return true;
}

// The index is ignored because a buddy has a single skill row. A missing skill record costs only
// the icon and the turn value, while a missing level record makes the whole row fail.
bool AbilityListContent::MakeBuddyPanel(int32_t, int32_t buddySkillId, int32_t skillLevel) {
  SetText(nameText, NameUtility::GetLinkSupportName(buddySkillId));
  SetText(explanationText, NameUtility::GetLinkSupportDescription(buddySkillId, skillLevel));
  const auto skill = Find(Master::MasterData::BuddySkills(), buddySkillId);
  if (skill && iconImage) iconImage->SetSprite(SkillTypeIcon(skill->skill_type_id));
  SetLevelActive(true);
  SetText(levelValueText, std::to_string(skillLevel));
  const auto level = Find(Master::MasterData::BuddySkillLevels(), std::make_pair(buddySkillId, skillLevel));
  if (!level) return false;
  // The charge turn comes from the level record, not the skill, so it can differ by level. Passive
  // skills show none.
  if (skill && !skill->passive_skill) SetTurn(CHARGE_TURN, level->cool_time);
  return true;
}

// Index 0 builds the burst skill with its cost in the turn holder; 1 and 2 build the passive slots
// with a level instead. Other indexes give false.
bool AbilityListContent::MakeSoulbrandPanel(int32_t index, int32_t masterId, int32_t skillLevel, int32_t modificationLevel) {
  const auto weapon = Find(Master::MasterData::Weapons(), masterId);
  if (!weapon) return false;
  if (index == 0) {
    if (iconImage) iconImage->SetSprite(SkillTypeIcon(BURST_ICON));
    const int32_t burst = weapon->mst_weapon_skill_id();
    SetText(nameText, NameUtility::GetBurstSkillName(burst));
    SetText(explanationText, NameUtility::GetBurstSkillDescription(burst));
    const auto skill = Find(Master::MasterData::WeaponSkills(), burst);
    if (!skill) return false;
    SetTurn(TURN_COST, skill->cost);
    return true;
  }
  if (index != 1 && index != 2) return false;
  const auto slot = index == 1 ? Slot::Slot_1 : Slot::Slot_2;
  const auto passive = weapon->GetWeaponPassiveSkill(slot);
  if (!passive) return false;
  SetText(nameText, weapon->GetWeaponPassiveSkillName(slot));
  SetText(explanationText, NameUtility::GetWeaponPassiveAbilityDescription(passive->id));
  SetLevelActive(true);
  SetText(levelValueText, std::to_string(skillLevel));
  if (iconImage) {
    // Only the image is disabled, because its transform still serves as parent for the passive
    // icon made below.
    iconImage->SetEnabled(false);
    // The icon is kept in the member, so filling the same row again updates it instead of stacking
    // a second one.
    if (!passiveSkillIcon_)
      passiveSkillIcon_ = OutGameManager::InstantiateTemplate<ui::WeaponPassiveSkillIcon>(TEMPLATE_TYPE::WeaponPassiveSkillIcon,
                                                                                         iconImage->GetTransform());
    if (passiveSkillIcon_) {
      passiveSkillIcon_->SetParam(masterId, modificationLevel, slot);
      passiveSkillIcon_->GetTransform()->SetLocalScale(engine::Vector3(1.2F, 1.2F, 1));
    }
  }
  return true;
}

void AbilityListContent::SetLevelActive(bool active) {
  if (levelHolder) levelHolder->SetActive(active);
}

ENGINE_REGISTER_TYPE(AbilityListContent);

}  // namespace OutGame::CoreAssets
