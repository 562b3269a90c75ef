/*
 * Answers questions about one owned weapon by joining its stored level, experience and ids with
 * master rows and the player's decks. Growth previews go through a simulator built from the
 * current values and leave the weapon unchanged. Rows are looked up again on each call, and a
 * missing one gives zero, null or an empty list.
 */
#include "net/models/EntityUserWeapon.h"

#include "data/master/LevelGrowth.h"
#include "data/master/MasterData.h"
#include "data/master/MistressParameterUtility.h"
#include "net/models/EntityUserDeck.h"
#include "net/player/LevelUpSimulator.h"
#include "net/player/User.h"

namespace Ostrel::Network::Models {
namespace {

using Ostrel::Param::MistressParameterUtility;

// The callback gives the experience that leads from a level to the next one, less what the weapon
// already holds there.
LevelUpSimulator Simulator(const EntityUserWeapon& weapon) {
  return {weapon.level, weapon.level_limit, weapon.exp, [](int32_t level) {
            return MistressParameterUtility::GetSoulbrandExpRequiredForLevel(level);
          }};
}

std::shared_ptr<Master::mst_weapons> Row(int32_t mstWeaponId) {
  const auto& weapons = Master::MasterData::Weapons();
  return weapons ? weapons->Get(mstWeaponId) : nullptr;
}

// CalcPassiveSkillLevelUpRate shifts by rarity - 1, so it turns away rarities outside the range
// before shifting.
bool InRarityRange(int32_t rarity) {
  return rarity >= static_cast<int32_t>(GameDefine::Rarity::MIN) && rarity <= static_cast<int32_t>(GameDefine::Rarity::MAX);
}

}  // namespace

void EntityUserWeapon::OnAfterRead() {
  RefreshPlayerState();
  // An installed look-up takes precedence: if it finds no group, groupId_ stays as it was and the
  // master row is not asked.
  if (const auto& lookup = Services::NetServices::WeaponGroup()) {
    if (auto group = lookup(mst_weapon_id)) groupId_ = *group;
  } else if (const auto row = Row(mst_weapon_id)) {
    groupId_ = row->mst_weapon_group_id;
  }
}

bool EntityUserWeapon::isMine() const { return User::IsMine(user_id); }

// Goes through the main and sub weapon fields of each deck the player has, not the cached id
// arrays.
bool EntityUserWeapon::IsInUse() const {
  // An empty id names no weapon; it would otherwise match every empty slot.
  const auto& decks = User::decks();
  if (!decks || id.empty()) return false;
  for (const auto& [number, deck] : *decks) {
    if (!deck) continue;
    if (deck->pc_user_weapon_id == id) return true;
    for (const std::string* sub : deck->SubWeaponFields())
      if (*sub == id) return true;
  }
  return false;
}

int32_t EntityUserWeapon::rarity() const {
  const auto row = Row(mst_weapon_id);
  return row ? row->rarity() : 0;
}

// If level 3 needs 100 and level 4 needs 120, a weapon at level 3 with 20 experience that gains
// 150 spends 80 to reach level 4 and keeps 70.
void EntityUserWeapon::SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const {
  Simulator(*this).SimulateAddExp(addExp, newLevel, newExp);
}

// At 10 experience per point, a level needing 100 with 25 held lacks 75 and costs 8 points; the
// surplus 5 carries into the next level, while producedExp counts 75.
int32_t EntityUserWeapon::SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const {
  return Simulator(*this).SimulateLevelToConsumeAllFc(
      fc, MistressParameterUtility::GetExpPerFc(GameDefine::CoreAssetType::Soulbrand), consumedFc, producedExp);
}

int32_t EntityUserWeapon::CalcRequiredExpToLevel(int32_t newLevel) const {
  const auto* p = MistressParameterUtility::param();
  const int64_t needed =
      p ? MistressParameterUtility::CalcRequiredExpToLevelWide(level, newLevel, p->soulbrandNextLevelExp) : 0;
  // Experience already held is taken off in 64 bits before clamping: 300 needed with 40 held
  // leaves 260.
  return Master::ClampToInt32(needed - exp);
}

void EntityUserWeapon::CalcNewLevelStatus(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const {
  // Cleared first so that a missing row gives zeros instead of leaving the caller's values.
  hp = ap = dp = 0;
  const auto row = Row(mst_weapon_id);
  if (!row) return;
  hp = Master::StatAtLevel(row->base_vitality(), row->increment_vitality(), newLevel);
  ap = Master::StatAtLevel(row->base_attack(), row->increment_attack(), newLevel);
  dp = Master::StatAtLevel(row->base_defense(), row->increment_defense(), newLevel);
}

int32_t EntityUserWeapon::CalcTotalExp() const {
  const auto* p = MistressParameterUtility::param();
  int64_t total = exp;
  // Level 1 has no earlier levels to add, so its total is just the held experience.
  if (p && level >= 2) total += MistressParameterUtility::CalcRequiredExpToLevelWide(1, level, p->soulbrandNextLevelExp);
  return Master::ClampToInt32(total);
}

// The target qualifies either by sharing the group at no higher grow level, or by being listed as
// a modifier of at least this weapon's rarity. At grow level 2, a same-group target at 3 fails the
// first way but may still pass the second.
bool EntityUserWeapon::IsEligibleForModifier(const EntityUserWeapon& target, bool isUsableOnly) const {
  if (isUsableOnly && (target.locked_flg || target.IsInUse())) return false;
  if (target.id == id) return false;
  if (target.mst_group_id() == mst_group_id() && grow_level >= target.grow_level) return true;
  if (const auto& modifiers = Master::MasterData::Modifiers()) {
    for (const auto& [modifierRarity, modifierWeaponId] : *modifiers)
      if (modifierWeaponId == target.mst_weapon_id) return rarity() <= target.rarity();
  }
  return false;
}

std::shared_ptr<Master::mst_weapon_skills> EntityUserWeapon::activeSkill() const {
  const auto row = Row(mst_weapon_id);
  const auto& skills = Master::MasterData::WeaponSkills();
  return row && skills ? skills->Get(row->mst_weapon_skill_id()) : nullptr;
}

std::vector<std::shared_ptr<Master::mst_weapon_passive_skills>> EntityUserWeapon::passiveSkills() const {
  const auto row = Row(mst_weapon_id);
  return row ? row->GetWeaponPassiveSkills() : std::vector<std::shared_ptr<Master::mst_weapon_passive_skills>>{};
}

int32_t EntityUserWeapon::CalcPassiveSkillLevelUpRate(const EntityUserWeapon& feed) const {
  const auto feedRow = Row(feed.mst_weapon_id);
  if (!feedRow || !InRarityRange(feedRow->rarity())) return 0;
  // Decided by the feed alone, before this weapon's own row is looked at.
  if (feedRow->use_type() == 3) return 10000;
  const auto ownRow = Row(mst_weapon_id);
  if (!ownRow || !InRarityRange(ownRow->rarity())) return 0;
  const int64_t base = MistressParameterUtility::GetSoulbrandPassiveSkillLevelUpBaseRate(passive_skill_level);
  // Each rarity step doubles the chance; the feed's level multiplies it.
  const int64_t numerator = base * feed.passive_skill_level * (int64_t{1} << (feedRow->rarity() - 1));
  // Dividing last keeps the whole-number precision. Base 500, feed skill level 2, feed rarity 3
  // and own rarity 4 give 500 * 2 * 4 / 8 = 500.
  return static_cast<int32_t>(numerator / (int64_t{1} << (ownRow->rarity() - 1)));
}

}  // namespace Ostrel::Network::Models
