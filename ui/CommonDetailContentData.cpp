/*
 * Turns a master row or an owned record into the plain values a detail view shows, with one
 * constructor per kind of source. Owned records bring their stored stats, while master rows have
 * theirs computed for level 1 or for the highest level. The private helpers then add names, skills
 * and weapon bonuses. They read fields such as `id` and `exLevel` from the object itself, so each
 * constructor has to set those before calling them. Item rows all pass through FillItem, which
 * leaves levels and stats at zero.
 */
#include "ui/CommonDetailContentData.h"

#include <cmath>

#include "app/ServiceSlot.h"
#include "app/text/NameUtility.h"
#include "data/master/LevelGrowth.h"
#include "data/master/MasterData.h"
#include "net/player/EntityUserFactory.h"
#include "ui/MasterLookup.h"
#include "platform/text/DateTimeFormat.h"
#include "ui/IGrowthParameterTables.h"
#include "net/player/IPlayerAssets.h"

namespace ui {
namespace {

using Master::MasterData;
using QoUI::IPlayerAssets;
using Utility::NameUtility;
using Slot = Master::mst_weapons::WeaponPassiveSkillSlot;

// This character is special: from a master row its gender is read from the player's assets, and in
// a deck its weapon is looked up there by id.
constexpr int32_t kPlayerCharacterId = 1;

// An index outside the table counts as 0, so a rarity of 0, which asks for index -1, adds no
// levels. The index is 64-bit so that subtracting 1 from a rarity cannot overflow.
int32_t TableAt(const std::vector<int32_t>& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) ? table[static_cast<size_t>(index)] : 0;
}

// Null while no growth tables are registered; the constructors for maximum values then show level
// 0.
const IGrowthParameterTables* Tables() { return app::ServiceSlot<IGrowthParameterTables>::Get(); }

using Master::StatAtLevel;

}  // namespace

int32_t CommonDetailContentData::ShownValue(double stored) {
  // The value is narrowed to float before the division, so whole numbers above 16777216 may lose
  // their lowest digits.
  return static_cast<int32_t>(std::floor(static_cast<float>(stored) / GameDefine::SYSTEM::ParameterCoefficient));
}

std::optional<platform::DateTime> CommonDetailContentData::ParseEndAt(const std::string& text) {
  if (text.empty()) return std::nullopt;
  return platform::text::ParseIsoDateTime(text);
}

// --- characters -----------------------------------------------------------------------------------

void CommonDetailContentData::SetCharacterCommon(const Master::mst_characters& row) {
  type = GameDefine::MasterItemType::Characters;
  // SetCharacterSkills finds its rows by this id, so this method has to run before it.
  id = row.id;
  name = row.id == kPlayerCharacterId ? NameUtility::GetPersonName(kPlayerCharacterId) : NameUtility::GetCharacterName(row.id);
  affiliation = row.division_id;
  critical = row.critical_pow;
  criticalrate = row.critical_rate;
  fireDef = row.resist_fire;
  iceDef = row.resist_ice;
  thunderDef = row.resist_thunder;
  godDef = row.resist_god;
}

// Skill sets are keyed by character and rank together, so both `id` and `exLevel` must be set by
// now. When no set exists for that pair the method ends at once, and the passive skills are not
// listed either.
void CommonDetailContentData::SetCharacterSkills() {
  const auto set = ui::FindRow(MasterData::CharacterSkillSets(), std::make_pair(id, exLevel));
  if (!set) return;
  using S = Master::mst_character_skill_sets::Slot;
  for (S slot : {S::Slot_1, S::Slot_2, S::Slot_3, S::Slot_4}) {
    const int32_t skillId = set->GetCharacterSkillId(slot);
    // Zero marks an empty slot.
    if (skillId == 0) continue;
    const auto skill = ui::FindRow(MasterData::CharacterSkills(), skillId);
    // A skill whose row is missing is still listed by name, with cool time 0 and icon 0.
    abilityOrLink.emplace_back(NameUtility::GetAbilityName(skillId), NameUtility::GetAbilityDescription(skillId),
                               skill ? skill->cool_time : 0, skill ? skill->skill_type_id : 0);
  }
  const auto passives = ui::FindRow(MasterData::CharacterPassiveSkillSets(), id);
  if (!passives) return;
  for (int32_t passiveId : {passives->mst_character_skill_id_slot1, passives->mst_character_skill_id_slot2}) {
    // Unlike the active skills above, a passive one without a row is left out.
    if (passiveId < 1 || !ui::FindRow(MasterData::CharacterPassiveSkills(), passiveId)) continue;
    // The three-argument form stores -1 as the icon and leaves the number at 0.
    burstOrPerson.emplace_back(NameUtility::GetCharacterPassiveAbilityName(passiveId),
                               NameUtility::GetCharacterPassiveAbilityDescription(passiveId), -1);
  }
}

// Adds to the totals, so the character's own stats must be assigned first. Each part is rounded
// down on its own: 1.6 from the character and 1.6 from the weapon show as 2, not 3.
void CommonDetailContentData::AddWeaponStats(const EntityUserWeapon& weapon) {
  hp += ShownValue(weapon.vitality);
  attack += ShownValue(weapon.attack);
  defence += ShownValue(weapon.defense);
}

// Covers characters whose master row names a fixed weapon; an id of 0 or a missing weapon row adds
// nothing. The weapon is created from its master row, not taken from a player's record.
void CommonDetailContentData::AddFixedWeaponBase(const Master::mst_characters& row) {
  if (row.fixed_equip_weapon_id == 0) return;
  const auto weapon = ui::FindRow(MasterData::Weapons(), row.fixed_equip_weapon_id);
  if (!weapon) return;
  AddWeaponStats(Ostrel::Network::Models::CreateEntityUserWeapon(*weapon, 1, 0, false));
}

CommonDetailContentData::CommonDetailContentData(const EntityUserCharacter* data) {
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Characters(), data->mst_character_id);
  if (!row) return;
  level = data->level;
  // The rank doubles as the key for the skill set, so it must be in place before
  // SetCharacterSkills.
  exLevel = data->grow_rank;
  gender = data->gender;
  hp = ShownValue(data->vitality);
  attack = ShownValue(data->attack);
  defence = ShownValue(data->defense);
  // Has to follow the three assignments above, which would otherwise overwrite the weapon's share.
  AddFixedWeaponBase(*row);
  SetCharacterCommon(*row);
  SetCharacterSkills();
}

// The deck view of a character: it counts the weapon really carried instead of the one built from
// master data, and adds the shares of the buddy and the sub weapon.
CommonDetailContentData::CommonDetailContentData(const EntityUserCharacter* data,
                                                 const DeckParameterCalculator::MainParameter& buddy,
                                                 const DeckParameterCalculator::MainParameter& subSoulbrand,
                                                 const std::string& userWeaponId) {
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Characters(), data->mst_character_id);
  if (!row) return;
  level = data->level;
  exLevel = data->grow_rank;
  gender = data->gender;
  std::shared_ptr<const EntityUserWeapon> weapon;
  if (data->mst_character_id == kPlayerCharacterId) {
    // Without player assets, or with an empty weapon id, the weapon stays null and the character
    // is shown without a weapon bonus.
    if (const IPlayerAssets* player = IPlayerAssets::Current(); player && !userWeaponId.empty())
      weapon = player->FindWeapon(userWeaponId);
  } else {
    weapon = data->fixed_equip_weapon;
  }
  // The buddy and sub weapon shares are added without scaling, so the caller must pass them in
  // shown units already.
  hp = ShownValue(data->vitality) + buddy.vitalty + subSoulbrand.vitalty;
  attack = ShownValue(data->attack) + buddy.attack + subSoulbrand.attack;
  defence = ShownValue(data->defense) + buddy.defence + subSoulbrand.defence;
  if (weapon) AddWeaponStats(*weapon);
  SetCharacterCommon(*row);
  SetCharacterSkills();
}

// Shows a character nobody needs to own, either fresh at level 1 and rank 0 or fully grown.
CommonDetailContentData::CommonDetailContentData(const Master::mst_characters* data, bool max) {
  if (!data) return;
  isMax = max;
  if (max) {
    const IGrowthParameterTables* tables = Tables();
    // The highest level is a base for the rarity plus a bonus for the rank limit. Rarity counts
    // from 1 and the rank limit from 0, so rarity 3 with rank limit 4 reads entries 2 and 4; were
    // these 60 and 20, the level would be 80. The sum is made in 64 bits and then clamped, so
    // large table values cannot wrap.
    level = tables ? Master::ClampToInt32(
                         int64_t{TableAt(tables->characterLevelLimitTable(), int64_t{data->rarity} - 1)} +
                         TableAt(tables->characterLevelLimitIncreasingTable(), data->grow_rank_limit))
                   : 0;
    exLevel = data->grow_rank_limit;
  } else {
    level = 1;
    exLevel = 0;
  }
  if (data->id == kPlayerCharacterId) {
    const IPlayerAssets* player = IPlayerAssets::Current();
    // Without player assets the gender is shown as Unknown.
    gender = static_cast<int32_t>(player ? player->gender() : GameDefine::GenderType::Unknown);
  } else {
    gender = data->gender;
  }
  // The stats depend on `level`, so it has to be settled before this point.
  hp = ShownValue(StatAtLevel(data->base_vitality, data->increment_vitality, level));
  attack = ShownValue(StatAtLevel(data->base_attack, data->increment_attack, level));
  defence = ShownValue(StatAtLevel(data->base_defense, data->increment_defense, level));
  AddFixedWeaponBase(*data);
  SetCharacterCommon(*data);
  SetCharacterSkills();
}

// --- weapons ------------------------------------------------------------------------------------

void CommonDetailContentData::SetWeaponSkills(const Master::mst_weapons& row) {
  // The burst skill is listed without checking that it exists, while an empty passive slot is
  // skipped.
  const int32_t burstId = row.mst_weapon_skill_id();
  burstOrPerson.emplace_back(NameUtility::GetBurstSkillName(burstId), NameUtility::GetBurstSkillDescription(burstId),
                             BURST_ICON_ID);
  for (Slot slot : {Slot::Slot_1, Slot::Slot_2}) {
    const auto skill = row.GetWeaponPassiveSkill(slot);
    if (!skill) continue;
    // In the four-argument form the third value becomes the number and the fourth the icon, so the
    // rank is the number here and the weapon's id the icon. `exLevel` must therefore be set before
    // this method runs.
    abilityOrLink.emplace_back(row.GetWeaponPassiveSkillName(slot), NameUtility::GetWeaponPassiveAbilityDescription(skill->id),
                               exLevel, row.id);
  }
}

CommonDetailContentData::CommonDetailContentData(const EntityUserWeapon* data, bool isSubSoulbrand) {
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Weapons(), data->mst_weapon_id);
  if (!row) return;
  type = GameDefine::MasterItemType::Weapons;
  id = data->mst_weapon_id;
  // The group known to the record wins over the one in the master row, so the name may differ from
  // the row's own.
  name = NameUtility::GetSoulbrandName(data->GroupId().value_or(row->mst_weapon_group_id));
  level = data->level;
  exLevel = data->grow_level;
  linkLevel = data->passive_skill_level;
  physicsElementType = row->physics_element_type();
  elementType = static_cast<GameDefine::ElementType>(row->element_type());
  weponFormType = static_cast<GameDefine::SoulbrandType>(row->form_type());
  // A sub weapon counts a tenth; the floor is taken after both divisions.
  const float divisor = isSubSoulbrand ? 10.0f : 1.0f;
  // A value worth 57 in shown units gives 57 for a main weapon and 5 for a sub weapon.
  auto shown = [divisor](int32_t v) {
    return static_cast<int32_t>(std::floor(static_cast<float>(v) / GameDefine::SYSTEM::ParameterCoefficient / divisor));
  };
  hp = shown(data->vitality);
  attack = shown(data->attack);
  defence = shown(data->defense);
  SetWeaponSkills(*row);
}

CommonDetailContentData::CommonDetailContentData(const Master::mst_weapons* data, bool max) {
  if (!data) return;
  type = GameDefine::MasterItemType::Weapons;
  id = data->id;
  name = NameUtility::GetSoulbrandName(data->mst_weapon_group_id);
  npc = data->equip_character_category() > 1;
  // A weapon row of another use type is presented as an item: it gets a name and a shop text, and
  // level, stats, skills and `isMax` keep their defaults.
  if (data->use_type() != 1) {
    isItem = true;
    description = NameUtility::GetSoulbrankItemShopText(data->id);
    return;
  }
  isMax = max;
  if (max) {
    const IGrowthParameterTables* tables = Tables();
    // Built like the highest character level: rarity counts from 1, the growth limit from 0, and
    // missing tables give 0.
    level = tables ? Master::ClampToInt32(
                         int64_t{TableAt(tables->soulbrandLevelLimitTable(), int64_t{data->rarity()} - 1)} +
                         TableAt(tables->soulbrandLevelLimitIncreasingTable(), data->grow_level_limit()))
                   : 0;
    // The rank shown at maximum is the shared constant, whatever the row's own growth limit.
    exLevel = GROW_LIMIT;
    linkLevel = 10;
  } else {
    level = 1;
    exLevel = 0;
    linkLevel = 1;
  }
  physicsElementType = data->physics_element_type();
  elementType = static_cast<GameDefine::ElementType>(data->element_type());
  weponFormType = static_cast<GameDefine::SoulbrandType>(data->form_type());
  hp = ShownValue(StatAtLevel(data->base_vitality(), data->increment_vitality(), level));
  attack = ShownValue(StatAtLevel(data->base_attack(), data->increment_attack(), level));
  defence = ShownValue(StatAtLevel(data->base_defense(), data->increment_defense(), level));
  SetWeaponSkills(*data);
}

// --- buddies ------------------------------------------------------------------------------------

void CommonDetailContentData::SetBuddyTypesAndLink(const Master::mst_buddies& row) {
  // Needs `exLevel` from the caller, since the link text and its number both depend on it.
  const auto skill = ui::FindRow(MasterData::BuddySkills(), row.mst_buddy_skill_id);
  // Such a skill hides the buddy's own elements, and the element becomes Invalid rather than the
  // default None. A buddy without a skill row keeps the elements of its master row.
  if (skill && skill->skill_type_id > 1) {
    physicsElementType = 0;
    elementType = GameDefine::ElementType::Invalid;
  } else {
    physicsElementType = row.physics_element_type;
    elementType = static_cast<GameDefine::ElementType>(row.element_type);
  }
  // A buddy without its skill row shows no link support.
  if (!skill) return;
  abilityOrLink.emplace_back(NameUtility::GetLinkSupportName(skill->id),
                             NameUtility::GetLinkSupportDescription(skill->id, exLevel), exLevel, skill->skill_type_id);
}

CommonDetailContentData::CommonDetailContentData(const EntityUserBuddy* data) {
  if (!data) return;
  const auto row = ui::FindRow(MasterData::Buddies(), data->mst_buddy_id);
  if (!row) return;
  type = GameDefine::MasterItemType::Buddies;
  id = data->mst_buddy_id;
  name = NameUtility::GetBuddyName(id);
  level = data->level;
  hp = ShownValue(data->vitality);
  attack = ShownValue(data->attack);
  defence = ShownValue(data->defense);
  // For buddies this field carries the skill level, not a rank.
  exLevel = data->skill_level;
  SetBuddyTypesAndLink(*row);
}

CommonDetailContentData::CommonDetailContentData(const Master::mst_buddies* data, bool max) {
  if (!data) return;
  type = GameDefine::MasterItemType::Buddies;
  id = data->id;
  name = NameUtility::GetBuddyName(id);
  isMax = max;
  // The limit follows from the rarity alone and does not need the growth table service.
  level = max ? Master::LevelLimit(data->rarity) : 1;
  // Starts at 1, where characters and weapons start at rank 0.
  exLevel = max ? data->skill_level_limit : 1;
  hp = ShownValue(StatAtLevel(data->base_vitality, data->increment_vitality, level));
  attack = ShownValue(StatAtLevel(data->base_attack, data->increment_attack, level));
  defence = ShownValue(StatAtLevel(data->base_defense, data->increment_defense, level));
  SetBuddyTypesAndLink(*data);
}

// --- items --------------------------------------------------------------------------------------

namespace {

// Medals and tickets carry an end date; the other kinds none.
template <class Row>
constexpr bool kHasEndAt = requires(const Row& r) { r.end_at; };

// Shared by the item constructors, which differ in the kind and in the two lookups they pass. A
// null row leaves the object at its defaults, with type Unknown.
template <class Row>
void FillItem(CommonDetailContentData& self, const Row* data, GameDefine::MasterItemType kind,
              std::string (*nameFn)(int32_t), std::string (*textFn)(int32_t)) {
  if (!data) return;
  self.type = kind;
  self.id = data->id;
  self.name = nameFn(data->id);
  self.description = textFn(data->id);
  self.isItem = true;
  // Decided at compile time, so row types without an `end_at` member still compile.
  if constexpr (kHasEndAt<Row>) {
    self.end_at = CommonDetailContentData::ParseEndAt(data->end_at);
    self.isEnded = self.end_at.has_value();
  }
}

}  // namespace

CommonDetailContentData::CommonDetailContentData(const Master::mst_item_boosts* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Boosters, &NameUtility::GetBoostItemName, &NameUtility::GetBoostItemText);
}
CommonDetailContentData::CommonDetailContentData(const Master::mst_item_grows* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Growth, &NameUtility::GetGrowItemName, &NameUtility::GetGrowItemText);
}
CommonDetailContentData::CommonDetailContentData(const Master::mst_item_locals* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Currencies, &NameUtility::GetLocalItemName, &NameUtility::GetLocalItemText);
}
CommonDetailContentData::CommonDetailContentData(const Master::mst_item_materials* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Materials, &NameUtility::GetMaterialItemName,
           &NameUtility::GetMaterialItemText);
}
CommonDetailContentData::CommonDetailContentData(const Master::mst_item_medals* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Medals, &NameUtility::GetMedalItemName, &NameUtility::GetMedalItemText);
}
CommonDetailContentData::CommonDetailContentData(const Master::mst_item_tickets* data) {
  FillItem(*this, data, GameDefine::MasterItemType::Tickets, &NameUtility::GetTicketItemName, &NameUtility::GetTicketItemText);
}

}  // namespace ui
