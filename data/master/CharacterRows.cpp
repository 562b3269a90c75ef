/*
 * Implements the logic of the master rows: reaching related rows through MasterData, building text
 * labels and converting rows into battle records. A weapon's group getters go through groups(),
 * which looks the group up once and caches it, while passive skills are looked up on each call.
 * The ToSkillData methods copy ids and recipes, then fetch name and description through Label and
 * Text, so a conversion made before the texts are loaded puts the raw labels into the record.
 */
#include "data/master/CharacterRows.h"

#include <cstdio>

#include "app/text/GameTextManager.h"
#include "data/master/MasterData.h"
#include "engine/Debug.h"

namespace Master {
namespace {

// The text of a label, or the label itself while no texts are loaded.
std::string Text(const std::string& label) {
  if (!foundation::ComponentSingleton<app::GameTextManager>::IsExist()) return label;
  return app::GameTextManager::Instance()->GetText(label);
}

template <class... A>
std::string Label(const char* format, A... values) {
  // snprintf cuts a result longer than 63 characters rather than overrunning the buffer. The
  // arguments go through C varargs, so each must match its % specifier.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

const mst_weapon_groups* mst_weapons::groups() const {
  if (!groupResolved_) {
    if (const auto& map = MasterData::WeaponGroups()) {
      groups_ = map->Get(mst_weapon_group_id);
      // Set even when the row is not found, so a missing group is not searched for again until
      // ResetGroup(). While the table itself is not loaded the flag stays false and the next call
      // tries again.
      groupResolved_ = true;
    }
  }
  return groups_.get();
}

// One name serves for both the getter and the group field. type{} turns a missing group into 0 or
// an empty string.
#define MASTER_WEAPON_GROUP_FIELD(type, name) \
  type mst_weapons::name() const {            \
    const auto* g = groups();                 \
    return g ? g->name : type{};              \
  }
MASTER_WEAPON_GROUP_FIELD(int32_t, equip_character_category)
MASTER_WEAPON_GROUP_FIELD(int32_t, use_type)
MASTER_WEAPON_GROUP_FIELD(int32_t, rarity)
MASTER_WEAPON_GROUP_FIELD(int32_t, grow_level_limit)
MASTER_WEAPON_GROUP_FIELD(int32_t, base_mst_item_material_id)
MASTER_WEAPON_GROUP_FIELD(int32_t, default_part_type)
MASTER_WEAPON_GROUP_FIELD(int32_t, form_type)
MASTER_WEAPON_GROUP_FIELD(int32_t, physics_element_type)
MASTER_WEAPON_GROUP_FIELD(int32_t, element_type)
MASTER_WEAPON_GROUP_FIELD(int32_t, base_vitality)
MASTER_WEAPON_GROUP_FIELD(int32_t, base_attack)
MASTER_WEAPON_GROUP_FIELD(int32_t, base_defense)
MASTER_WEAPON_GROUP_FIELD(int32_t, increment_vitality)
MASTER_WEAPON_GROUP_FIELD(int32_t, increment_attack)
MASTER_WEAPON_GROUP_FIELD(int32_t, increment_defense)
MASTER_WEAPON_GROUP_FIELD(int32_t, mst_weapon_skill_id)
MASTER_WEAPON_GROUP_FIELD(int32_t, short_form_type)
MASTER_WEAPON_GROUP_FIELD(std::string, resource_id1)
MASTER_WEAPON_GROUP_FIELD(int32_t, long_form_type)
MASTER_WEAPON_GROUP_FIELD(std::string, resource_id2)
MASTER_WEAPON_GROUP_FIELD(int32_t, shield_form_type)
MASTER_WEAPON_GROUP_FIELD(std::string, resource_id3)
MASTER_WEAPON_GROUP_FIELD(int32_t, resource_id4)
#undef MASTER_WEAPON_GROUP_FIELD

const std::vector<int32_t>& mst_weapons::passiveSkillIDs() const {
  // An empty list doubles as "not built yet", so the columns are read once and later changes to
  // them do not show.
  if (passiveSkillIDs_.empty()) passiveSkillIDs_ = {mst_weapon_passive_skill_id1, mst_weapon_passive_skill_id2};
  return passiveSkillIDs_;
}

std::shared_ptr<mst_weapon_passive_skills> mst_weapons::GetWeaponPassiveSkill(WeaponPassiveSkillSlot slot) const {
  const auto& map = MasterData::WeaponPassiveSkills();
  if (!map) return nullptr;
  return map->Get(slot == WeaponPassiveSkillSlot::Slot_1 ? mst_weapon_passive_skill_id1 : mst_weapon_passive_skill_id2);
}

// Two entries in slot order; either can be null, so check each before use.
std::vector<std::shared_ptr<mst_weapon_passive_skills>> mst_weapons::GetWeaponPassiveSkills() const {
  return {GetWeaponPassiveSkill(WeaponPassiveSkillSlot::Slot_1), GetWeaponPassiveSkill(WeaponPassiveSkillSlot::Slot_2)};
}

int32_t mst_weapons::GetWeaponPassiveSkillCategory(WeaponPassiveSkillSlot slot) const {
  return slot == WeaponPassiveSkillSlot::Slot_1 ? category_type_id1 : category_type_id2;
}

// Category text and skill name are joined with no separator: category 2 and skill id 123 use
// n_weapon_passive_skill_category_02 and re_name_000123.
std::string mst_weapons::GetWeaponPassiveSkillName(WeaponPassiveSkillSlot slot) const {
  const auto skill = GetWeaponPassiveSkill(slot);
  if (!skill) return {};
  return Text(Label("n_weapon_passive_skill_category_%02d", GetWeaponPassiveSkillCategory(slot))) +
         Text(Label("re_name_%06d", skill->id));
}

int32_t mst_character_skill_sets::GetCharacterSkillId(Slot slot) const {
  switch (slot) {
    case Slot::Slot_1: return mst_character_skill_id_slot1;
    case Slot::Slot_2: return mst_character_skill_id_slot2;
    case Slot::Slot_3: return mst_character_skill_id_slot3;
    case Slot::Slot_4: return mst_character_skill_id_slot4;
  }
  // Reached only by a value cast in from outside the enum; 0 matches the default of an unset
  // column.
  return 0;
}

Battle::SkillDivision mst_character_skills::GetSkillDivision(Battle::SkillCategory category) {
  using C = Battle::SkillCategory;
  using D = Battle::SkillDivision;
  switch (category) {
    case C::Eat: return D::EatAbility;
    case C::Attack:
    case C::AllAttack: return D::AttackAbility;
    case C::Heal: case C::Support: case C::Interference: case C::Target: case C::Medicine: case C::AllHeal:
    case C::AllSupport: case C::AllInterference: case C::StatusAilment: case C::AllStatusAilment:
      return D::InstantAbility;
    // Extra, Burst, Any and values the enum does not name land here, since ToSkillData casts
    // skill_type_id without a check.
    default: return D::AssistAbility;
  }
}

Battle::SkillData mst_character_skills::ToSkillData() const {
  Battle::SkillData d;
  d.id = id;
  d.recipeId = skill_recipe;
  d.actionHeaderId = action_header;
  d.type = Battle::SkillType::Ability;
  // The id is padded to five digits: 42 gives ab_name_00042.
  d.name = Text(Label("ab_name_%05d", id));
  d.description = Text(Label("ab_text_%05d", id));
  d.cost = cool_time;
  d.initialCost = cool_time_init;
  d.category = static_cast<Battle::SkillCategory>(skill_type_id);
  // Has to follow the category, which it reads; the default category would give EatAbility for
  // every skill.
  d.division = GetSkillDivision(d.category);
  return d;
}

Battle::SkillData mst_character_passive_skills::ToSkillData() const {
  Battle::SkillData d;
  d.id = id;
  d.recipeId = skill_recipe;
  d.actionHeaderId = action_header;
  d.type = Battle::SkillType::Character;
  // No padding in these labels, unlike the other skill labels: 42 gives cs_name_42.
  d.name = Text(Label("cs_name_%d", id));
  d.description = Text(Label("cs_text_%d", id));
  return d;
}

Battle::SkillDivision mst_buddy_skills::GetSkillDivision(Battle::SkillCategory category) {
  using C = Battle::SkillCategory;
  using D = Battle::SkillDivision;
  switch (category) {
    case C::Attack:
    case C::AllAttack: return D::AttackLinkSupport;
    case C::Heal: case C::Support: case C::Interference: case C::Target: case C::Medicine: case C::AllHeal:
    case C::AllSupport: case C::AllInterference: case C::StatusAilment: case C::AllStatusAilment:
      return D::InstantLinkSupport;
    default: return D::AssistLinkSupport;  // Eat, Extra, Burst and unknown values
  }
}

// Level, cost and initial cost come from the caller because the row has no such columns.
Battle::SkillData mst_buddy_skills::ToSkillData(int32_t level, int32_t cost, int32_t initialCost) const {
  Battle::SkillData d;
  d.id = id;
  d.recipeId = skill_recipe;
  d.actionHeaderId = action_header;
  d.type = Battle::SkillType::Divider;
  d.level = level;
  d.name = Text(Label("ls_name_%05d", id));
  // The description varies by level while the name does not: id 42 at level 3 gives
  // ls_text_00042_03.
  d.description = Text(Label("ls_text_%05d_%02d", id, level));
  d.cost = cost;
  d.initialCost = initialCost;
  d.category = static_cast<Battle::SkillCategory>(skill_type_id);
  d.division = GetSkillDivision(d.category);
  return d;
}

Battle::SkillData mst_weapon_skills::ToSkillData(ElementType) const {
  Battle::SkillData d;
  d.id = id;
  d.recipeId = skill_recipe;
  d.actionHeaderId = action_header;
  d.type = Battle::SkillType::Burst;
  d.name = Text(Label("bs_name_%05d", id));
  d.description = Text(Label("bs_text_%05d", id));
  d.cost = cost;
  // Fixed, as the row has no category to derive it from; the category itself keeps its default,
  // Eat.
  d.division = Battle::SkillDivision::BurstSkill;
  return d;
}

float mst_weapon_passive_skills::GetEffectValue(int32_t level) const {
  const float values[] = {effect_level1, effect_level2, effect_level3, effect_level4, effect_level5,
                          effect_level6, effect_level7, effect_level8, effect_level9, effect_level10};
  // The range test comes before the index: level 1 reads values[0], level 10 reads values[9], and
  // 0 or 11 gives 0.
  return level >= 1 && level <= 10 ? values[level - 1] : 0.0f;
}

Battle::ResonanceEffectData mst_weapon_passive_skills::ToResonanceEffectData(int32_t categoryTypeId, int32_t level) const {
  Battle::ResonanceEffectData d;
  d.categoryType = static_cast<Battle::VorrakCategoryType>(categoryTypeId);
  d.effectCondition = static_cast<Battle::ResonanceEffectCondition>(effect_condition_id);
  d.targetParameter = static_cast<Battle::ResonanceEffectTargetParameter>(effect_target_parameter_id);
  d.effectValue = GetEffectValue(level);
  return d;
}

int32_t mst_weapon_passive_skill_sets::GetCategoryTypeId(int32_t passiveSkillId) const {
  // The first slot wins when both hold the same id.
  if (passiveSkillId == mst_weapon_passive_skill_id1) return category_type_id1;
  if (passiveSkillId == mst_weapon_passive_skill_id2) return category_type_id2;
  engine::Debug::LogError("not found passiveSkillId " + std::to_string(passiveSkillId));
  // -1 is not a VorrakCategoryType, so callers can tell it from a category; 0 would read as Base.
  return -1;
}

std::vector<int32_t> mst_weapon_passive_skill_sets::GetSkillIDs() const {
  return {mst_weapon_passive_skill_id1, mst_weapon_passive_skill_id2};
}

}  // namespace Master
