/*
 * Builds buddy, character and weapon records from master rows without touching the player's own
 * data. Each function sets the level and its limit first, lets MarkMax compare them, and then
 * works out the stats by level. A character also gets its fixed weapon, made by the weapon
 * function.
 */
#include "net/player/EntityUserFactory.h"

#include <memory>

#include "app/GameDefine.h"
#include "data/master/LevelGrowth.h"
#include "data/master/MasterData.h"

namespace Ostrel::Network::Models {
namespace {

using Master::ClampToInt32;
using Master::LevelLimit;
using Master::StatAtLevel;

// Records at their limit show the full marker.
template <class Record>
void MarkMax(Record& r) {
  // Needs level and level_limit to be set already. Only an exact match counts; otherwise both
  // experience fields keep their initial values.
  if (r.level == r.level_limit) r.exp = r.exp_limit = 999;
}

}  // namespace

EntityUserBuddy CreateEntityUserBuddy(const Master::mst_buddies& row, int32_t level, int32_t skillLevel) {
  EntityUserBuddy r;
  r.mst_buddy_id = row.id;
  r.level = level;
  r.level_limit = LevelLimit(row.rarity);
  MarkMax(r);
  r.skill_level = skillLevel;
  r.skill_level_limit = row.skill_level_limit;
  r.vitality = StatAtLevel(row.base_vitality, row.increment_vitality, level);
  r.attack = StatAtLevel(row.base_attack, row.increment_attack, level);
  r.defense = StatAtLevel(row.base_defense, row.increment_defense, level);
  return r;
}

EntityUserCharacter CreateEntityUserCharacter(const Master::mst_characters& row, int32_t level, int32_t grow) {
  EntityUserCharacter r;
  const int32_t bonus = GameDefine::SYSTEM::CharacterGrowUpLevel(grow);
  r.mst_character_id = row.id;
  r.gender = row.gender;
  // With a bonus of 5, level 20 is stored as 25, and the stats below are taken at 25. The limit
  // gets the same bonus, and the 64-bit sum is clamped rather than overflowing.
  r.level = ClampToInt32(int64_t{level} + bonus);
  r.level_limit = LevelLimit(row.rarity, 0, bonus);
  MarkMax(r);
  r.grow_rank = 4;
  r.grow_rank_limit = 4;
  r.vitality = StatAtLevel(row.base_vitality, row.increment_vitality, r.level);
  r.attack = StatAtLevel(row.base_attack, row.increment_attack, r.level);
  r.defense = StatAtLevel(row.base_defense, row.increment_defense, r.level);
  // Without the weapon table or a matching row, fixed_equip_weapon is left as the new record has
  // it.
  if (const auto& weapons = Master::MasterData::Weapons()) {
    if (auto it = weapons->find(row.fixed_equip_weapon_id); it != weapons->end() && it->second)
      r.fixed_equip_weapon = std::make_shared<EntityUserWeapon>(CreateEntityUserWeapon(*it->second, 1, 0, false));
  }
  return r;
}

EntityUserWeapon CreateEntityUserWeapon(const Master::mst_weapons& row, int32_t level, int32_t growLevel, bool isMax) {
  EntityUserWeapon r;
  r.mst_weapon_id = row.id;
  // With isMax, level 50 and grow level 4 store 50 + 10 * 4 = 90.
  r.level = isMax ? ClampToInt32(int64_t{level} + 10 * int64_t{growLevel}) : level;
  r.level_limit = LevelLimit(row.rarity(), growLevel);
  MarkMax(r);
  r.passive_skill_level = 10;
  r.grow_level = growLevel;
  r.grow_level_limit = 4;
  // Stats stand for the given level even when isMax raises the stored one.
  r.vitality = StatAtLevel(row.base_vitality(), row.increment_vitality(), level);
  r.attack = StatAtLevel(row.base_attack(), row.increment_attack(), level);
  r.defense = StatAtLevel(row.base_defense(), row.increment_defense(), level);
  return r;
}

}  // namespace Ostrel::Network::Models
