/*
 * Turns the player's records, the chosen support buddy and the mission's monsters into the battle
 * description the battle plays from. One CreateBattleInfo overload resolves ids to owned records
 * and passes them to the other, which fills the map, buddies, characters and rounds in that order.
 * Each actor or buddy is built by its own Create method from its record plus master rows. Missing
 * master rows mostly leave defaults in place, but a character without a record makes the whole
 * result null.
 */
#include "battle/flow/BattleInfoUtility.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/text/NameUtility.h"
#include "battle/flow/SystemParameter.h"
#include "battle/resources/BattleResourcesUtility.h"
#include "data/master/CharacterRows.h"
#include "data/master/MasterData.h"
#include "data/master/MissionRows.h"
#include "net/models/EntityMemberCharacter.h"
#include "net/models/EntityMemberMonster.h"
#include "net/models/EntitySupportBuddy.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/CharacterStatusData.h"
#include "net/player/EntityUserFactory.h"
#include "net/player/User.h"

namespace Outgame {

namespace {

// Falls back to the map's first row when the key is unknown, so CreateEnemyData still gets a
// monster and a category to build from. The result is null only if the table is absent or empty,
// or the row itself is null.
template <class Map, class K>
auto FirstOr(const std::shared_ptr<const Map>& map, const K& key) -> typename Map::mapped_type {
  if (!map || map->size() == 0) return {};
  auto it = map->find(key);
  return it != map->end() ? it->second : map->begin()->second;
}

// Joins two tables: the monster's id gives its skill groups, which hold the conditions and
// weights, and the category with the group's skill number gives the skill row. A group without a
// matching row is skipped, and a monster without groups gets no skills.
void AddSkills(const Master::mst_monsters& monster, int32_t categoryId, Battle::ActorData& data) {
  const auto groupsMap = Master::MasterData::MissionMonsterSkillGroups();
  if (!groupsMap) return;
  auto found = groupsMap->find(monster.id);
  if (found == groupsMap->end()) return;
  // Sorted in a copy because the master table is shared and const. The order by skill number
  // becomes the order of the actor's skill lists, and groups with equal numbers keep their table
  // order.
  std::vector<std::shared_ptr<Master::mst_monster_skill_groups>> groups(found->second.begin(), found->second.end());
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) {
    return a->mst_monster_skill_number < b->mst_monster_skill_number;
  });
  const auto skills = Master::MasterData::MissionMonsterSkills();
  for (const auto& group : groups) {
    if (!group || !skills) continue;
    auto row = skills->find(std::pair{categoryId, group->mst_monster_skill_number});
    if (row == skills->end() || !row->second) continue;
    Battle::SkillData skill;
    // This number also picks the list at the end of the loop: 99 goes to the active skills, 100
    // and above to the passive ones.
    skill.id = row->second->number;
    skill.type = Battle::SkillType::Enemy;
    skill.name = Utility::NameUtility::GetMonsterSkillName(categoryId, skill.id);
    skill.description = Utility::NameUtility::GetMonsterSkillDescription(categoryId, skill.id);
    skill.division = group->charge ? Battle::SkillDivision::EnemySpecialAbility : Battle::SkillDivision::EnemyAbility;
    skill.burst = group->activation;
    skill.weight = group->weight;
    skill.executeAfterCooldown = group->execute_after_cooldown;
    skill.coolDownStartTurn = group->start_delay_for_execute_after_cooldown;
    auto action = std::make_shared<Battle::SkillActionData>();
    using A = Battle::SkillActionData;
    // The columns are cast straight to the enums, so the numbers in the master data have to match
    // the enumerators' values.
    action->condition = static_cast<A::ConditionType>(group->condition_type);
    action->value = group->condition_value;
    action->action = static_cast<A::ActionType>(group->action_type);
    action->trigger = static_cast<A::TriggerType>(group->trigger_type);
    action->countType = static_cast<A::CountType>(group->count_type);
    action->count = group->count;
    action->resetChargeTurn = group->charge_reset;
    skill.action = std::move(action);
    (skill.id < 100 ? data.activeSkills : data.passiveSkills).push_back(std::move(skill));
  }
}

// Unlike FirstOr, an unknown key gives an empty value here, and the callers test for it and keep
// their defaults.
template <class Map, class K>
auto Find(const std::shared_ptr<const Map>& map, const K& key) -> typename Map::mapped_type {
  if (!map) return {};
  auto it = map->find(key);
  return it != map->end() ? it->second : typename Map::mapped_type{};
}

Battle::WeaponData Form(int32_t type, GameDefine::ElementType element, std::string resource) {
  Battle::WeaponData weapon;
  weapon.type = static_cast<GameDefine::SoulbrandType>(type);
  weapon.elementType = element;
  weapon.resourceId = std::move(resource);
  return weapon;
}

// Pairs each sub weapon's passive skills with the weapon row's categories by position: skill 0
// takes category_type_id1, skill 1 takes category_type_id2. Both use the sub weapon's one passive
// skill level. Weapons without a record or master row add nothing.
void AddResonanceEffects(const std::vector<std::shared_ptr<BattleInfoUtility::EntityUserWeapon>>& subWeapons,
                         Battle::ActorData& data) {
  for (const auto& sub : subWeapons) {
    if (!sub) continue;
    const auto row = Find(Master::MasterData::Weapons(), sub->mst_weapon_id);
    if (!row) continue;
    const int32_t categories[] = {row->category_type_id1, row->category_type_id2};
    const auto skills = sub->passiveSkills();
    // The bound of 2 matches the size of categories. The first empty slot ends the loop, so a
    // skill behind it is not added.
    for (size_t i = 0; i < skills.size() && i < 2; ++i) {
      if (!skills[i]) break;
      data.resonanceEffects.push_back(skills[i]->ToResonanceEffectData(categories[i], sub->passive_skill_level));
    }
  }
}

}  // namespace

// Resolves ids against the player's own collections, then delegates to the overload that takes
// records. Empty ids are legal for buddies and weapons and mean an empty slot; a character that
// cannot be resolved makes the call return null.
std::shared_ptr<Battle::BattleInfo> BattleInfoUtility::CreateBattleInfo(
    const std::string& mapName, int32_t waveCount, const std::string& bgm, const std::string& bossBgm,
    const std::vector<std::string>& buddyIDs, const std::vector<std::string>& subSoulbrandIds,
    const std::string& playerSoulbrandId, const std::shared_ptr<EntitySupportBuddy>& supportBuddy,
    const std::vector<std::shared_ptr<EntityMemberCharacter>>& characters, const Monsters& monsters,
    const std::optional<std::vector<int32_t>>& deckPositions) {
  using Ostrel::Network::User;
  const auto& ownedBuddies = User::buddies();
  const auto& ownedWeapons = User::weapons();
  const auto& ownedCharacters = User::characters();
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies;
  buddies.reserve(buddyIDs.size());
  // An empty slot stays in the list as null, and the other overload leaves it out when it fills
  // the description.
  for (const std::string& id : buddyIDs)
    buddies.push_back(id.empty() || !ownedBuddies ? nullptr : ownedBuddies->Get(id));
  std::vector<std::shared_ptr<EntityUserWeapon>> subWeapons;
  for (const std::string& id : subSoulbrandIds)
    if (!id.empty() && ownedWeapons) subWeapons.push_back(ownedWeapons->Get(id));
  std::shared_ptr<EntityUserWeapon> playerWeapon =
      playerSoulbrandId.empty() || !ownedWeapons ? nullptr : ownedWeapons->Get(playerSoulbrandId);
  std::vector<std::shared_ptr<EntityUserCharacter>> members;
  members.reserve(characters.size());
  for (const auto& member : characters) {
    std::shared_ptr<EntityUserCharacter> owned =
        member && ownedCharacters ? ownedCharacters->Get(member->mst_character_id) : nullptr;
    // A member the player does not own has no status to fight with.
    if (!owned) return nullptr;
    members.push_back(std::move(owned));
  }
  return CreateBattleInfo(mapName, waveCount, bgm, bossBgm, buddies, subWeapons, playerWeapon, supportBuddy, members,
                          monsters, deckPositions);
}

// Builds the description from resolved records. Null entries among the buddies and sub weapons are
// tolerated; a null character is not, and returns null for the whole battle.
std::shared_ptr<Battle::BattleInfo> BattleInfoUtility::CreateBattleInfo(
    const std::string& mapName, int32_t waveCount, const std::string& bgm, const std::string& bossBgm,
    const std::vector<std::shared_ptr<EntityUserBuddy>>& userBuddies,
    const std::vector<std::shared_ptr<EntityUserWeapon>>& subWeapons, const std::shared_ptr<EntityUserWeapon>& playerWeapon,
    const std::shared_ptr<EntitySupportBuddy>& supportBuddy,
    const std::vector<std::shared_ptr<EntityUserCharacter>>& characters, const Monsters& monsters,
    const std::optional<std::vector<int32_t>>& deckPositions) {
  auto info = std::make_shared<Battle::BattleInfo>();
  // A copy, because the support buddy is appended below. It has to come last: BattleCounter
  // matches the other buddies to the description by their position from the front.
  std::vector<std::shared_ptr<EntityUserBuddy>> buddies = userBuddies;
  // Without given positions the first three members stand at 0, 1 and 2.
  const std::vector<int32_t> positions = deckPositions ? *deckPositions : std::vector<int32_t>{0, 1, 2};
  if (supportBuddy) {
    // The support buddy belongs to someone else, so a user record is made up for it from its
    // master row and the supporter's levels. With no master row the record carries just the id and
    // the two levels.
    auto record = std::make_shared<EntityUserBuddy>();
    if (const auto row = Find(Master::MasterData::Buddies(), supportBuddy->mst_buddy_id))
      *record = Ostrel::Network::Models::CreateEntityUserBuddy(*row, supportBuddy->level, supportBuddy->skill_level);
    else {
      record->mst_buddy_id = supportBuddy->mst_buddy_id;
      record->level = supportBuddy->level;
      record->skill_level = supportBuddy->skill_level;
    }
    // Set after the branch, since the assignment in it replaces the whole record and would
    // overwrite an earlier value.
    record->user_id = supportBuddy->user_id;
    buddies.push_back(std::move(record));
  }
  // One entry is enough for all rounds, as the last map serves every later round.
  Battle::MapInfo map;
  map.resourceID = mapName;
  info->maps.push_back(std::move(map));
  for (const auto& buddy : buddies) {
    // Skipping a null here leaves it out of both lists at once, which keeps buddies and
    // entityBuddies paired: A, null, B becomes A, B in each.
    if (!buddy) continue;
    Battle::BuddyInfo entry;
    entry.data = CreateBuddyData(*buddy);
    info->buddies.push_back(std::move(entry));
    info->entityBuddies.push_back(buddy);
  }
  for (size_t i = 0; i < characters.size(); ++i) {
    // Past the third member there is no deck position; it stands where its index says.
    const int32_t position = i < positions.size() ? positions[i] : static_cast<int32_t>(i);
    // The index becomes the actor's memberId, separate from its deck position. The buddy list
    // passed in already includes the support buddy, so it takes part in the status calculation
    // too.
    std::optional<Battle::ActorData> data =
        CreateCharacterData(characters[i], buddies, subWeapons, static_cast<int32_t>(i), playerWeapon, position);
    if (!data) return nullptr;
    Battle::ActorInfo actor;
    actor.data = std::move(*data);
    info->characters.push_back(std::move(actor));
  }
  // A negative count gives no rounds and a large one stops at kMaxWaves; monsters of waves beyond
  // that are not placed.
  const int32_t waves = std::clamp(waveCount, 0, kMaxWaves);
  info->rounds.resize(static_cast<size_t>(waves));
  for (int32_t w = 0; w < waves; ++w) {
    Battle::RoundInfo& round = info->rounds[static_cast<size_t>(w)];
    // The last round plays the boss music, which in a battle of one wave is the only round.
    const bool last = w == waves - 1;
    round.bgm = last ? bossBgm : bgm;
    for (const auto& member : monsters) {
      // wave_no counts from 1 while w counts from 0, so wave 1 fills rounds[0].
      if (!member || member->wave_no != w + 1) continue;
      Battle::ActorInfo enemy;
      // The boss is the first monster listed for the last wave. With three waves and monsters X
      // and Y in wave 3, X becomes the boss and Y a Zako; earlier waves have no boss.
      enemy.data = CreateEnemyData(*member, last && round.enemies.empty());
      round.enemies.push_back(std::move(enemy));
    }
  }
  return info;
}

// Combines the character's record, its weapon, the buddies and the sub weapons into one actor.
// Empty only for a null record; a missing master row, weapon or status sheet leaves the matching
// fields at their defaults.
std::optional<Battle::ActorData> BattleInfoUtility::CreateCharacterData(
    const std::shared_ptr<EntityUserCharacter>& userCharacter, const std::vector<std::shared_ptr<EntityUserBuddy>>& buddies,
    const std::vector<std::shared_ptr<EntityUserWeapon>>& subWeapons, int32_t index,
    const std::shared_ptr<EntityUserWeapon>& playerWeapon, int32_t deckPosition) {
  if (!userCharacter) return std::nullopt;
  const auto row = Find(Master::MasterData::Characters(), userCharacter->mst_character_id);
  // Character 1 is the player: it fights with the separately chosen weapon and takes its name from
  // the user and its model from the gender. Other characters use the weapon fixed to them.
  const bool isPlayer = userCharacter->mst_character_id == 1;
  const std::shared_ptr<EntityUserWeapon> weapon = isPlayer ? playerWeapon : userCharacter->fixed_equip_weapon;
  const auto weaponRow = weapon ? Find(Master::MasterData::Weapons(), weapon->mst_weapon_id) : nullptr;
  // Empty buddy slots are removed first, so the status calculation receives real records only.
  std::vector<std::shared_ptr<EntityUserBuddy>> ownBuddies;
  for (const auto& b : buddies)
    if (b) ownBuddies.push_back(b);
  const auto sheet = Master::CharacterStatusData::Create(userCharacter, weapon, ownBuddies, subWeapons);

  Battle::ActorData data;
  data.id = userCharacter->mst_character_id;
  data.memberId = index;
  data.gender = static_cast<GameDefine::GenderType>(userCharacter->gender);
  data.level = userCharacter->level;
  data.deckPosition = deckPosition;
  data.type = isPlayer ? Battle::ActorType::Player : Battle::ActorType::NonPlayer;
  if (row) {
    data.resourceId = row->resource_id;
    data.personId = row->mst_person_id;
    data.rarity = row->rarity;
    data.modelId = row->actor_recipe;
    data.name = Utility::NameUtility::GetCharacterName(row->mst_person_id);
  }
  // Must follow the master row block, which writes modelId and name as well; in the opposite order
  // the row would replace the player's own name and model.
  if (isPlayer) {
    data.modelId = Battle::BattleResourcesUtility::GetPlayerModelRecipeName(data.gender);
    data.name = Ostrel::Network::User::name();
  }
  if (sheet) {
    auto& p = data.parameter;
    p.hp = sheet->hp.value();
    p.attack = sheet->attack.value();
    p.defense = sheet->defense.value();
    // The two critical values are converted with ToGameValuef, whereas the resistances below are
    // taken over without scaling.
    p.criticalRate = ToGameValuef(sheet->criticalRate.value());
    p.criticalPower = ToGameValuef(sheet->criticalPower.value());
    p.resistFire = sheet->resistFire.value();
    p.resistIce = sheet->resistIce.value();
    p.resistThunder = sheet->resistThunder.value();
    p.resistGod = sheet->resistGod.value();
    p.resistNone = sheet->resistNone.value();
    p.resistPoison = static_cast<float>(sheet->resistPoison.value());
    p.resistStun = static_cast<float>(sheet->resistStun.value());
    p.resistConfusion = static_cast<float>(sheet->resistConfusion.value());
    p.resistBlindness = static_cast<float>(sheet->resistBlindness.value());
    p.resistSeal = static_cast<float>(sheet->resistSeal.value());
    p.resistInterference = static_cast<float>(sheet->resistInterference.value());
    p.resistSleep = static_cast<float>(sheet->resistSleep.value());
    p.resistBrake = static_cast<float>(sheet->resistBrake.value());
    p.resistBurstSeal = static_cast<float>(sheet->resistBurstSeal.value());
    p.resistDownAttack = static_cast<float>(sheet->resistDownAttack.value());
    p.resistDownDefense = static_cast<float>(sheet->resistDownDefense.value());
    p.resistDownCriticalPower = static_cast<float>(sheet->resistDownCriticalPowor.value());
    p.resistDownCriticalRate = static_cast<float>(sheet->resistDownCriticalRate.value());
    p.resistDownResistFire = static_cast<float>(sheet->resistDownResistFire.value());
    p.resistDownResistIce = static_cast<float>(sheet->resistDownResistIce.value());
    p.resistDownResistThunder = static_cast<float>(sheet->resistDownResistThunder.value());
    p.resistDownResistGod = static_cast<float>(sheet->resistDownResistGod.value());
    p.resistDownResistNone = static_cast<float>(sheet->resistDownResistNone.value());
    data.burstAttackRate = sheet->burstAttackRate.value();
    data.burstDefenceRate = sheet->burstDefenceRate.value();
  }
  // Outside the sheet block, so an actor without a status sheet still gets its starting hate.
  data.parameter.hate = static_cast<float>(Battle::SystemParameter::defaultHate());
  data.burstTurn = 3;
  // The three forms share the weapon's element but have their own type and resource. weaponRow is
  // set only if weapon is, so weapon can be used here without another test.
  if (weaponRow) {
    const auto element = static_cast<GameDefine::ElementType>(weaponRow->element_type());
    data.weaponShort = Form(weaponRow->short_form_type(), element, weaponRow->resource_id1());
    data.weaponLong = Form(weaponRow->long_form_type(), element, weaponRow->resource_id2());
    data.weaponShield = Form(weaponRow->shield_form_type(), element, weaponRow->resource_id3());
    // Part type 1 starts in the short form; any other value starts in the long one.
    data.defaultForm = weaponRow->default_part_type() == 1 ? Battle::WeaponForm::Short : Battle::WeaponForm::Long;
    data.physicsElementType = static_cast<GameDefine::PhysicsElementType>(weaponRow->physics_element_type());
    // The weapon's skill is added before the character's own, so with a weapon skill present it is
    // the first active skill. It also takes the weapon's element.
    if (const auto skill = weapon->activeSkill()) data.activeSkills.push_back(skill->ToSkillData(static_cast<Master::ElementType>(element)));
  }
  for (const auto& skill : userCharacter->activeSkills())
    if (skill) data.activeSkills.push_back(skill->ToSkillData());
  AddResonanceEffects(subWeapons, data);
  for (const auto& skill : userCharacter->passiveSkills())
    if (skill) data.passiveSkills.push_back(skill->ToSkillData());
  return data;
}

// The id and the support flag are filled even when the master row is missing; name, rarity and
// skill then stay at their defaults.
Battle::BuddyData BattleInfoUtility::CreateBuddyData(const EntityUserBuddy& buddy) {
  Battle::BuddyData data;
  data.id = buddy.mst_buddy_id;
  // Decided by who owns the record, not by its place in the list.
  data.isSupport = !buddy.isMine();
  const auto row = Find(Master::MasterData::Buddies(), buddy.mst_buddy_id);
  if (!row) return data;
  data.name = Utility::NameUtility::GetBuddyName(row->mst_buddy_skill_id);
  data.personID = row->mst_person_id;
  data.rarity = row->rarity;
  data.skillID = row->mst_buddy_skill_id;
  if (const auto skill = Find(Master::MasterData::BuddySkills(), row->mst_buddy_skill_id)) {
    data.isPassiveSkill = skill->passive_skill;
    // The level row is keyed by skill and skill level together. If there is none, the skill is
    // still created at the buddy's level, with both cool time arguments 0.
    const auto level = Find(Master::MasterData::BuddySkillLevels(), std::pair{row->mst_buddy_skill_id, buddy.skill_level});
    data.linkSupport = level ? skill->ToSkillData(level->level, level->cool_time, level->cool_time_init)
                             : skill->ToSkillData(buddy.skill_level, 0, 0);
  }
  return data;
}

// Builds one enemy in two stages: first what the mission member itself gives, then what the
// monster and category rows add. Without any monster row the first stage is returned as it is.
Battle::ActorData BattleInfoUtility::CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member,
                                                     bool boss) {
  Battle::ActorData data;
  data.memberId = member.member_id;
  data.level = member.level;
  data.type = boss ? Battle::ActorType::Boss : Battle::ActorType::Zako;
  // Set before the early return, so all three forms are filled even for an enemy without a monster
  // row.
  data.weaponLong = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  data.weaponShield = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  data.weaponShort = Battle::WeaponData::EmptyWeapon(GameDefine::ElementType::None);
  // An unknown monster id takes the table's first monster instead of leaving the enemy blank. The
  // category lookup below does the same.
  const std::shared_ptr<Master::mst_monsters> monster = FirstOr(Master::MasterData::MissionMonsters(), member.mst_monster_id);
  if (!monster) return data;
  const std::shared_ptr<Master::mst_monster_categories> category =
      FirstOr(Master::MasterData::MissionMonsterCategories(), monster->mst_monster_category_id);
  const int32_t categoryId = monster->mst_monster_category_id;
  // The actor's id is the category and mst_id the monster, so two different monsters of one
  // category share an id here. BattleCounter records dead opponents by memberId instead.
  data.id = monster->mst_monster_category_id;
  data.mst_id = monster->id;
  data.monsterMasterData = monster;
  data.name = Utility::NameUtility::GetMonsterName(monster->mst_monster_category_id);
  data.parameter = monster->CreateMonsterParameterData(member.level);
  // The master data holds percentages and the actor fractions: 50 becomes 0.5. The cast comes
  // before the division so that no decimals are lost.
  data.burstChangeHpRate = static_cast<float>(monster->angly_damage_rate) / 100.0f;
  data.downChangeHpRate = static_cast<float>(monster->down_damage_rate) / 100.0f;
  data.activationTurn = monster->activation_turn;
  data.activationAttackRate = monster->activation_attack_rate;
  data.activationDefenceRate = monster->activation_defence_rate;
  data.downTurn = monster->down_turn;
  data.downRecoveryDamage = monster->down_damage;
  data.downDefenceRate = monster->down_defence_rate;
  data.chargeTurn = monster->charge_turn;
  // Only the short form takes the category's element; the long form and the shield stay at None.
  if (category) {
    data.modelId = category->resource_id;
    data.weaponShort = Battle::WeaponData::EmptyWeapon(static_cast<GameDefine::ElementType>(category->element_type));
    data.physicsElementType = static_cast<GameDefine::PhysicsElementType>(category->physics_element_type);
    // Stored in hundredths: 85 becomes 0.85.
    data.chestOffsetY = static_cast<float>(category->chest_offset_y) / 100.0f;
  }
  // Uses the category id from the monster row, so the skills do not change when the category row
  // itself came from the fallback.
  AddSkills(*monster, categoryId, data);
  return data;
}

}  // namespace Outgame
