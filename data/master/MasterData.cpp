/*
 * Turns the bound group assets into keyed look-up tables and keeps both in one process-wide State.
 * Reset runs a private step per subject; a step reads its group slot, fills a fresh table from the
 * group's row list and stores it in the matching State slot as a pointer to const. A null group
 * slot gives the shared table from Empty instead, so once Reset has finished no look-up slot is
 * null. Groups have to be bound before Reset, because binding alone rebuilds nothing. The engine's
 * reset hook replaces the whole State, which takes groups and look-ups back to null together.
 */
#include "data/master/MasterData.h"

#include <algorithm>

#include "engine/World.h"

namespace Master {

namespace {

// The look-up of a group never bound: one shared empty table per kind, as nobody writes into a
// look-up, so resetting a store that binds few groups allocates nothing for the others. A bound
// mission's list without rows takes it too: a battle's mission often fills only a few.
template <class Map>
const std::shared_ptr<const Map>& Empty() {
  // Each Map type gets its own copy of this static, built on the first call for that type. The
  // slots that take it share a single table, and the const in the pointer type is what stops one
  // holder from adding rows that would then show up for the others.
  static const std::shared_ptr<const Map> empty = std::make_shared<const Map>();
  return empty;
}

}  // namespace

// Creates the State on the first call rather than at program start, so a caller that runs during
// static initialisation still finds it constructed. The reference stays usable afterwards,
// although the contents behind it change with each Set, Reset and hook run.
MasterData::State& MasterData::s() {
  static State state;
  // A static local, so the registration object is built once however often s() is called. The
  // lambda names state without capturing it, which works only because state has static storage and
  // is declared above. It assigns a fresh State instead of destroying the old one, so a reference
  // to a slot stays valid and reads null afterwards, while tables that callers still hold live on
  // until they let go.
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

// Rebuilds the tables of all groups, including those whose group has not changed since the last
// call, so it is cheaper to bind several groups and call this once. A new look-up needs its slot
// filled in one of these steps, or its getter keeps returning null after Reset.
void MasterData::Reset() {
  ResetPerson();
  ResetWeapon();
  ResetMission();
  ResetSkill();
  ResetLoginBonus();
  ResetAchievement();
  ResetItem();
  ResetScenario();
  ResetTalkEvent();
  ResetInterruptDescription();
  ResetGashaHotItems();
  ResetUnicodeList();
  ResetBaseBackground();
  ResetDataBaseVoices();
}

// Makes one pass per row list, since persons, characters and buddies are separate lists of the
// same group and each table is keyed by the id of its own rows.
void MasterData::ResetPerson() {
  // The name group is a reference to the slot itself, so testing it costs no reference count. The
  // slot must therefore not be reassigned while the pass is running.
  if (const auto& group = s().Person) {
    // The table is filled as a local, writable object and stored only when complete. A reader who
    // took the earlier pointer keeps the earlier table unchanged, and nobody can see a half-filled
    // one through the slot.
    auto map = std::make_shared<PersonsMap>();
    // The row count is an upper bound, as null rows are left out below: a list of 5 with one null
    // adds at most 4 entries.
    map->reserve(group->mst_persons.size());
    // Null entries are skipped because the key is read through the row pointer. What goes into the
    // table is the pointer, so a change made to a row through the group is visible through the
    // look-up as well.
    for (const auto& row : group->mst_persons)
      if (row) map->TryAdd(row->id, row);
    // The move hands over ownership and narrows the pointer to const in one step; from here on the
    // table can no longer be filled through the slot.
    s().Persons = std::move(map);
  } else {
    // This also overwrites a table left by an earlier Reset, so binding a null group and resetting
    // again clears its look-ups.
    s().Persons = Empty<PersonsMap>();
  }
  if (const auto& group = s().Person) {
    auto map = std::make_shared<CharactersMap>();
    map->reserve(group->mst_characters.size());
    for (const auto& row : group->mst_characters)
      if (row) map->TryAdd(row->id, row);
    s().Characters = std::move(map);
  } else {
    s().Characters = Empty<CharactersMap>();
  }
  if (const auto& group = s().Person) {
    auto map = std::make_shared<BuddiesMap>();
    map->reserve(group->mst_buddies.size());
    for (const auto& row : group->mst_buddies)
      if (row) map->TryAdd(row->id, row);
    s().Buddies = std::move(map);
  } else {
    s().Buddies = Empty<BuddiesMap>();
  }
}

// The order of the four blocks matters: the weapon rows are reset and the new WeaponGroups table
// is in place before the last block asks the rows for their groups(). Keep Modifiers at the end
// when adding a table here.
void MasterData::ResetWeapon() {
  if (const auto& group = s().Weapon) {
    auto map = std::make_shared<WeaponsMap>();
    map->reserve(group->mst_weapons.size());
    for (const auto& row : group->mst_weapons)
      if (row) map->TryAdd(row->id, row);
    s().Weapons = std::move(map);
  } else {
    s().Weapons = Empty<WeaponsMap>();
  }
  // Touches the rows themselves, not a table, and so affects whoever else shares them. It has to
  // come ahead of the Modifiers block, which is where this method calls groups() on the same rows.
  if (const auto& group = s().Weapon)
    for (const auto& row : group->mst_weapons)
      if (row) row->ResetGroup();
  if (const auto& group = s().Weapon) {
    auto map = std::make_shared<WeaponGroupsMap>();
    map->reserve(group->mst_weapon_groups.size());
    for (const auto& row : group->mst_weapon_groups)
      if (row) map->TryAdd(row->id, row);
    s().WeaponGroups = std::move(map);
  } else {
    s().WeaponGroups = Empty<WeaponGroupsMap>();
  }
  // Built from the weapon list, not from mst_weapon_groups, because the result has to name a
  // weapon. It is the one table of this group whose values are ids instead of rows.
  if (const auto& group = s().Weapon) {
    // No room is reserved from the weapon count, since only the rows that pass the filter below
    // are added.
    auto map = std::make_shared<ModifiersMap>();
    for (const auto& row : group->mst_weapons) {
      // The tests run from left to right: a null row drops out first, then a weapon whose groups()
      // is empty, and only then is use_type() read. Swapping them would call use_type() on a row
      // that has no group. The enum is cast because use_type() is compared as a plain number.
      if (!row || !row->groups() || row->use_type() != static_cast<int32_t>(SoulbrandRole::Modifier)) continue;
      // A weapon with id 310 and rarity 3 that passes the filter is offered as key
      // static_cast<Rarity>(3) with value 310.
      map->TryAdd(static_cast<Rarity>(row->rarity()), row->id);
    }
    s().Modifiers = std::move(map);
  } else {
    s().Modifiers = Empty<ModifiersMap>();
  }
}

// Differs from the other steps in testing the row list as well as the group, separately for each
// table. A mission with two waves and no areas gets its own MissionWaves table but shares the
// empty one for MissionAreas.
void MasterData::ResetMission() {
  // The group is tested first, so the list is not reached through a null pointer. The second test
  // counts list entries, not usable rows: a list of nothing but null pointers still gets a table
  // of its own, with no entries in it.
  if (const auto& group = s().Mission; group && !group->mst_monsters.empty()) {
    auto map = std::make_shared<MissionMonstersMap>();
    map->reserve(group->mst_monsters.size());
    for (const auto& row : group->mst_monsters)
      if (row) map->TryAdd(row->id, row);
    s().MissionMonsters = std::move(map);
  } else {
    s().MissionMonsters = Empty<MissionMonstersMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_waves.empty()) {
    auto map = std::make_shared<MissionWavesMap>();
    map->reserve(group->mst_waves.size());
    for (const auto& row : group->mst_waves)
      if (row) map->TryAdd(row->id, row);
    s().MissionWaves = std::move(map);
  } else {
    s().MissionWaves = Empty<MissionWavesMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_areas.empty()) {
    auto map = std::make_shared<MissionAreasMap>();
    map->reserve(group->mst_areas.size());
    for (const auto& row : group->mst_areas)
      if (row) map->TryAdd(row->id, row);
    s().MissionAreas = std::move(map);
  } else {
    s().MissionAreas = Empty<MissionAreasMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_missions.empty()) {
    auto map = std::make_shared<MissionsMap>();
    map->reserve(group->mst_missions.size());
    for (const auto& row : group->mst_missions)
      if (row) map->TryAdd(row->id, row);
    s().Missions = std::move(map);
  } else {
    s().Missions = Empty<MissionsMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_monster_skills.empty()) {
    auto map = std::make_shared<MissionMonsterSkillsMap>();
    map->reserve(group->mst_monster_skills.size());
    // The key joins the category id and the number, because neither alone identifies the entry:
    // number 3 of category 12 is stored under {12, 3} and number 3 of category 13 under {13, 3}.
    for (const auto& row : group->mst_monster_skills)
      if (row) map->TryAdd(std::pair{row->mst_monster_category_id, row->number}, row);
    s().MissionMonsterSkills = std::move(map);
  } else {
    s().MissionMonsterSkills = Empty<MissionMonsterSkillsMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_monster_skill_groups.empty()) {
    auto map = std::make_shared<MissionMonsterSkillGroupsMap>();
    // One monster can have several rows, so they are gathered in a list per mst_monster_id, in the
    // order of the group's list. Rows for monsters 5, 8 and 5 give key 5 the first and third row
    // and key 8 the second.
    for (const auto& row : group->mst_monster_skill_groups)
      if (row) map->GetOrAdd(row->mst_monster_id).push_back(row);
    s().MissionMonsterSkillGroups = std::move(map);
  } else {
    s().MissionMonsterSkillGroups = Empty<MissionMonsterSkillGroupsMap>();
  }
  if (const auto& group = s().Mission; group && !group->mst_monster_categories.empty()) {
    auto map = std::make_shared<MissionMonsterCategoriesMap>();
    map->reserve(group->mst_monster_categories.size());
    for (const auto& row : group->mst_monster_categories)
      if (row) map->TryAdd(row->id, row);
    s().MissionMonsterCategories = std::move(map);
  } else {
    s().MissionMonsterCategories = Empty<MissionMonsterCategoriesMap>();
  }
}

// Tests only the group, so a bound group with an empty list gets a fresh empty table here and not
// the shared one; readers see no entries either way. The keys differ between the tables: some use
// the row id, two use a pair and one uses the owning character.
void MasterData::ResetSkill() {
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<CharacterSkillsMap>();
    map->reserve(group->mst_character_skills.size());
    for (const auto& row : group->mst_character_skills)
      if (row) map->TryAdd(row->id, row);
    s().CharacterSkills = std::move(map);
  } else {
    s().CharacterSkills = Empty<CharacterSkillsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<CharacterSkillSetsMap>();
    map->reserve(group->mst_character_skill_sets.size());
    // Stored under character and grow_rank together, so the row for character 101 at rank 2 is
    // found only with {101, 2}. The row's own id plays no part in the key.
    for (const auto& row : group->mst_character_skill_sets)
      if (row) map->TryAdd(std::pair{row->mst_character_id, row->grow_rank}, row);
    s().CharacterSkillSets = std::move(map);
  } else {
    s().CharacterSkillSets = Empty<CharacterSkillSetsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<CharacterPassiveSkillsMap>();
    map->reserve(group->mst_character_passive_skills.size());
    for (const auto& row : group->mst_character_passive_skills)
      if (row) map->TryAdd(row->id, row);
    s().CharacterPassiveSkills = std::move(map);
  } else {
    s().CharacterPassiveSkills = Empty<CharacterPassiveSkillsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<CharacterPassiveSkillSetsMap>();
    map->reserve(group->mst_character_passive_skill_sets.size());
    // Keyed by the owning character instead of the row id, so a caller goes straight from a
    // character id to its passive skill set.
    for (const auto& row : group->mst_character_passive_skill_sets)
      if (row) map->TryAdd(row->mst_character_id, row);
    s().CharacterPassiveSkillSets = std::move(map);
  } else {
    s().CharacterPassiveSkillSets = Empty<CharacterPassiveSkillSetsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<BuddySkillsMap>();
    map->reserve(group->mst_buddy_skills.size());
    for (const auto& row : group->mst_buddy_skills)
      if (row) map->TryAdd(row->id, row);
    s().BuddySkills = std::move(map);
  } else {
    s().BuddySkills = Empty<BuddySkillsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<BuddySkillLevelsMap>();
    map->reserve(group->mst_buddy_skill_levels.size());
    // Each level of a buddy skill is an entry of its own: levels 1 and 2 of skill 40 sit under
    // {40, 1} and {40, 2}.
    for (const auto& row : group->mst_buddy_skill_levels)
      if (row) map->TryAdd(std::pair{row->mst_buddy_skill_id, row->level}, row);
    s().BuddySkillLevels = std::move(map);
  } else {
    s().BuddySkillLevels = Empty<BuddySkillLevelsMap>();
  }
  // The weapon skill tables come from the Skill group, not the Weapon group, so binding new
  // weapons leaves their contents to whatever Skill holds.
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<WeaponSkillsMap>();
    map->reserve(group->mst_weapon_skills.size());
    for (const auto& row : group->mst_weapon_skills)
      if (row) map->TryAdd(row->id, row);
    s().WeaponSkills = std::move(map);
  } else {
    s().WeaponSkills = Empty<WeaponSkillsMap>();
  }
  if (const auto& group = s().Skill) {
    auto map = std::make_shared<WeaponPassiveSkillsMap>();
    map->reserve(group->mst_weapon_passive_skills.size());
    for (const auto& row : group->mst_weapon_passive_skills)
      if (row) map->TryAdd(row->id, row);
    s().WeaponPassiveSkills = std::move(map);
  } else {
    s().WeaponPassiveSkills = Empty<WeaponPassiveSkillsMap>();
  }
}

// The bonuses have one row per key, while images and rewards have a list per key, so callers must
// expect several rows from those two.
void MasterData::ResetLoginBonus() {
  if (const auto& group = s().LoginBonus) {
    auto map = std::make_shared<LoginBonusesMap>();
    map->reserve(group->mst_login_bonuses.size());
    for (const auto& row : group->mst_login_bonuses)
      if (row) map->TryAdd(row->id, row);
    s().LoginBonuses = std::move(map);
  } else {
    s().LoginBonuses = Empty<LoginBonusesMap>();
  }
  if (const auto& group = s().LoginBonus) {
    auto map = std::make_shared<LoginBonusImagesMap>();
    // Grouped by the image row's id, which may repeat within this list; rows with the same id end
    // up side by side in list order.
    for (const auto& row : group->mst_login_bonus_images)
      if (row) map->GetOrAdd(row->id).push_back(row);
    s().LoginBonusImages = std::move(map);
  } else {
    s().LoginBonusImages = Empty<LoginBonusImagesMap>();
  }
  if (const auto& group = s().LoginBonus) {
    auto map = std::make_shared<LoginBonusRewardsMap>();
    // Grouped by the bonus the reward belongs to, not by an id of the reward. Three reward rows
    // that name bonus 9 become one entry 9 with a list of three.
    for (const auto& row : group->mst_login_bonus_rewards)
      if (row) map->GetOrAdd(row->mst_login_bonus_id).push_back(row);
    s().LoginBonusRewards = std::move(map);
  } else {
    s().LoginBonusRewards = Empty<LoginBonusRewardsMap>();
  }
}

// The three tables stay independent: rows are indexed by their own id and no links between
// achievements, groups and conditions are resolved here.
void MasterData::ResetAchievement() {
  if (const auto& group = s().Achievement) {
    auto map = std::make_shared<AchievementsMap>();
    map->reserve(group->mst_achievements.size());
    for (const auto& row : group->mst_achievements)
      if (row) map->TryAdd(row->id, row);
    s().Achievements = std::move(map);
  } else {
    s().Achievements = Empty<AchievementsMap>();
  }
  if (const auto& group = s().Achievement) {
    auto map = std::make_shared<AchievementGroupsMap>();
    map->reserve(group->mst_achievement_groups.size());
    for (const auto& row : group->mst_achievement_groups)
      if (row) map->TryAdd(row->id, row);
    s().AchievementGroups = std::move(map);
  } else {
    s().AchievementGroups = Empty<AchievementGroupsMap>();
  }
  if (const auto& group = s().Achievement) {
    auto map = std::make_shared<AchievementConditionsMap>();
    map->reserve(group->mst_achievement_conditions.size());
    for (const auto& row : group->mst_achievement_conditions)
      if (row) map->TryAdd(row->id, row);
    s().AchievementConditions = std::move(map);
  } else {
    s().AchievementConditions = Empty<AchievementConditionsMap>();
  }
}

// Keeps the item kinds in separate tables, so a caller has to know the kind before looking up an
// id: id 1 in BoostItems and id 1 in MedalItems are different entries and do not collide.
void MasterData::ResetItem() {
  if (const auto& group = s().Item) {
    auto map = std::make_shared<BoostItemsMap>();
    map->reserve(group->mst_item_boosts.size());
    for (const auto& row : group->mst_item_boosts)
      if (row) map->TryAdd(row->id, row);
    s().BoostItems = std::move(map);
  } else {
    s().BoostItems = Empty<BoostItemsMap>();
  }
  if (const auto& group = s().Item) {
    auto map = std::make_shared<GrowItemsMap>();
    map->reserve(group->mst_item_grows.size());
    for (const auto& row : group->mst_item_grows)
      if (row) map->TryAdd(row->id, row);
    s().GrowItems = std::move(map);
  } else {
    s().GrowItems = Empty<GrowItemsMap>();
  }
  if (const auto& group = s().Item) {
    auto map = std::make_shared<MaterialItemsMap>();
    map->reserve(group->mst_item_materials.size());
    for (const auto& row : group->mst_item_materials)
      if (row) map->TryAdd(row->id, row);
    s().MaterialItems = std::move(map);
  } else {
    s().MaterialItems = Empty<MaterialItemsMap>();
  }
  if (const auto& group = s().Item) {
    auto map = std::make_shared<MedalItemsMap>();
    map->reserve(group->mst_item_medals.size());
    for (const auto& row : group->mst_item_medals)
      if (row) map->TryAdd(row->id, row);
    s().MedalItems = std::move(map);
  } else {
    s().MedalItems = Empty<MedalItemsMap>();
  }
  if (const auto& group = s().Item) {
    auto map = std::make_shared<TicketItemsMap>();
    map->reserve(group->mst_item_tickets.size());
    for (const auto& row : group->mst_item_tickets)
      if (row) map->TryAdd(row->id, row);
    s().TicketItems = std::move(map);
  } else {
    s().TicketItems = Empty<TicketItemsMap>();
  }
  if (const auto& group = s().Item) {
    auto map = std::make_shared<LocalItemsMap>();
    map->reserve(group->mst_item_locals.size());
    for (const auto& row : group->mst_item_locals)
      if (row) map->TryAdd(row->id, row);
    s().LocalItems = std::move(map);
  } else {
    s().LocalItems = Empty<LocalItemsMap>();
  }
}

// Mixes three shapes of table: id to row, text to a list of rows, and text to id. Check which one
// a look-up has before copying a block for a new table.
void MasterData::ResetScenario() {
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenariosMap>();
    map->reserve(group->mst_scenario.size());
    for (const auto& row : group->mst_scenario)
      if (row) map->TryAdd(row->id, row);
    s().Scenarios = std::move(map);
  } else {
    s().Scenarios = Empty<ScenariosMap>();
  }
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenarioCharactersMap>();
    // The same chara_name may occur on several rows, and all of those rows are kept under that
    // name in list order.
    for (const auto& row : group->mst_scenario_chara)
      if (row) map->GetOrAdd(row->chara_name).push_back(row);
    s().ScenarioCharacters = std::move(map);
  } else {
    s().ScenarioCharacters = Empty<ScenarioCharactersMap>();
  }
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenarioReplaceWordsMap>();
    map->reserve(group->mst_scenario_replace.size());
    for (const auto& row : group->mst_scenario_replace)
      if (row) map->TryAdd(row->id, row);
    s().ScenarioReplaceWords = std::move(map);
  } else {
    s().ScenarioReplaceWords = Empty<ScenarioReplaceWordsMap>();
  }
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenarioEmoteIconsMap>();
    map->reserve(group->mst_scenario_emote.size());
    for (const auto& row : group->mst_scenario_emote)
      if (row) map->TryAdd(row->id, row);
    s().ScenarioEmoteIcons = std::move(map);
  } else {
    s().ScenarioEmoteIcons = Empty<ScenarioEmoteIconsMap>();
  }
  // Second pass over the emote list, giving the way from name to id. A row with id 4 and
  // emote_name "smile" adds "smile" to 4 here and 4 to the row in ScenarioEmoteIcons, so a script
  // name reaches the row in two look-ups.
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenarioEmoteIconIdsMap>();
    for (const auto& row : group->mst_scenario_emote)
      if (row) map->TryAdd(row->emote_name, row->id);
    s().ScenarioEmoteIconIds = std::move(map);
  } else {
    s().ScenarioEmoteIconIds = Empty<ScenarioEmoteIconIdsMap>();
  }
  if (const auto& group = s().Scenario) {
    auto map = std::make_shared<ScenarioUIGroupMap>();
    for (const auto& row : group->mst_scenario_ui_group)
      if (row) map->GetOrAdd(row->group_name).push_back(row);
    s().ScenarioUIGroup = std::move(map);
  } else {
    s().ScenarioUIGroup = Empty<ScenarioUIGroupMap>();
  }
}

// The two tables depend on two separate groups, so one may be filled while the other is empty.
void MasterData::ResetTalkEvent() {
  if (const auto& group = s().BasecampEventList) {
    auto map = std::make_shared<BasecampTalkEventListMap>();
    map->reserve(group->mst_talk_events.size());
    for (const auto& row : group->mst_talk_events)
      if (row) map->TryAdd(row->id, row);
    s().BasecampTalkEventList = std::move(map);
  } else {
    s().BasecampTalkEventList = Empty<BasecampTalkEventListMap>();
  }
  if (const auto& group = s().BasecampTalkList) {
    auto map = std::make_shared<BasecampTalkDataListMap>();
    map->reserve(group->mst_talk_event_characters.size());
    for (const auto& row : group->mst_talk_event_characters)
      if (row) map->TryAdd(row->id, row);
    s().BasecampTalkDataList = std::move(map);
  } else {
    s().BasecampTalkDataList = Empty<BasecampTalkDataListMap>();
  }
}

void MasterData::ResetInterruptDescription() {
  if (const auto& group = s().InterruptDescription) {
    auto map = std::make_shared<InterruptDescriptionsMap>();
    // Leaving null rows out here matters twice, since the sort below also reads priority through
    // each pointer without testing it.
    for (const auto& row : group->mst_interrupt_description)
      if (row) map->GetOrAdd(row->display_id).push_back(row);
    // Rows are taken by reference so the lists are sorted in place, and this must be done before
    // the table is stored as const. Lower priority values come first and equal ones keep their
    // list order: priorities 20, 10, 20 become 10, the first 20, then the second 20.
    for (auto& [key, rows] : *map)
      std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->priority < b->priority; });
    s().InterruptDescriptions = std::move(map);
  } else {
    s().InterruptDescriptions = Empty<InterruptDescriptionsMap>();
  }
}

void MasterData::ResetGashaHotItems() {
  if (const auto& group = s().Gasha) {
    auto map = std::make_shared<GashaHotItemsMap>();
    map->reserve(group->mst_lottery_hotimage.size());
    for (const auto& row : group->mst_lottery_hotimage)
      if (row) map->TryAdd(row->id, row);
    s().GashaHotItems = std::move(map);
  } else {
    s().GashaHotItems = Empty<GashaHotItemsMap>();
  }
  if (const auto& group = s().Gasha) {
    auto map = std::make_shared<GashaCharacterPositionMap>();
    map->reserve(group->mst_lottery_character_position.size());
    for (const auto& row : group->mst_lottery_character_position)
      if (row) map->TryAdd(row->id, row);
    s().GashaCharacterPosition = std::move(map);
  } else {
    s().GashaCharacterPosition = Empty<GashaCharacterPositionMap>();
  }
  if (const auto& group = s().Gasha) {
    auto map = std::make_shared<GashaDividerPositionMap>();
    map->reserve(group->mst_lottery_divider_position.size());
    for (const auto& row : group->mst_lottery_divider_position)
      if (row) map->TryAdd(row->id, row);
    s().GashaDividerPosition = std::move(map);
  } else {
    s().GashaDividerPosition = Empty<GashaDividerPositionMap>();
  }
  if (const auto& group = s().Gasha) {
    auto map = std::make_shared<GashaWeaponPositionMap>();
    map->reserve(group->mst_lottery_weapon_position.size());
    // Unlike the other three tables of this group, this one is keyed by form_type, so a lookup
    // with a row id would miss or find the wrong row.
    for (const auto& row : group->mst_lottery_weapon_position)
      if (row) map->TryAdd(row->form_type, row);
    s().GashaWeaponPosition = std::move(map);
  } else {
    s().GashaWeaponPosition = Empty<GashaWeaponPositionMap>();
  }
}

void MasterData::ResetUnicodeList() {
  if (const auto& group = s().UnicodeList) {
    auto set = std::make_shared<UnicodeBlackListSetType>();
    // Only the code of each row is kept, and a code listed twice is stored once, as the table is a
    // set and answers nothing but membership.
    for (const auto& row : group->mst_unicode_blacklist)
      if (row) set->insert(row->code);
    s().UnicodeBlackListSet = std::move(set);
  } else {
    // Empty accepts this type too, as it needs only a default constructor and not a map.
    s().UnicodeBlackListSet = Empty<UnicodeBlackListSetType>();
  }
}

void MasterData::ResetBaseBackground() {
  if (const auto& group = s().BaseBackground) {
    auto map = std::make_shared<BaseBackgroundsMap>();
    map->reserve(group->mst_base_background.size());
    for (const auto& row : group->mst_base_background)
      if (row) map->TryAdd(row->id, row);
    s().BaseBackgrounds = std::move(map);
  } else {
    s().BaseBackgrounds = Empty<BaseBackgroundsMap>();
  }
}

// Character and divider voices come from two lists of one group, so they are filled or emptied
// together but keep separate id ranges.
void MasterData::ResetDataBaseVoices() {
  if (const auto& group = s().DataBaseVoice) {
    auto map = std::make_shared<DataBaseCharacterVoicesMap>();
    map->reserve(group->mst_database_character_voice.size());
    for (const auto& row : group->mst_database_character_voice)
      if (row) map->TryAdd(row->id, row);
    s().DataBaseCharacterVoices = std::move(map);
  } else {
    s().DataBaseCharacterVoices = Empty<DataBaseCharacterVoicesMap>();
  }
  if (const auto& group = s().DataBaseVoice) {
    auto map = std::make_shared<DataBaseDividerVoicesMap>();
    map->reserve(group->mst_database_divider_voice.size());
    for (const auto& row : group->mst_database_divider_voice)
      if (row) map->TryAdd(row->id, row);
    s().DataBaseDividerVoices = std::move(map);
  } else {
    s().DataBaseDividerVoices = Empty<DataBaseDividerVoicesMap>();
  }
}

}  // namespace Master
