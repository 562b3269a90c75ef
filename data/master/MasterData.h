/*
 * Gives static access to one shared State that holds the bound groups and the tables derived from
 * them. Callers bind groups with the Set methods, call Reset once these are in place, and then
 * read through the look-up getters. Group getters return a reference to the live slot, so what
 * they show changes with the next Set. Look-up getters return a copy of the pointer, so a table
 * that is being read survives a later Reset, but a caller that wants the new data has to ask
 * again.
 */
#pragma once
// The process-wide store of master data: the group assets the loader binds and the look-ups
// built from them. Look-ups are absent until the first Reset and are new objects after each;
// their values are the group lists' own rows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "data/master/MasterGroups.h"
#include "data/master/OrderedMap.h"

namespace Master {

// Has only static members, so no object of it is needed. The table aliases stand ahead of State
// because State uses them, while the getters may call s() before its declaration since member
// bodies are compiled once the class is complete.
class MasterData {
 public:
  // Holds the names of the fifteen groups that have a Set method. The size is written out, so a
  // new group needs both its name and a larger number: an extra name alone does not compile, and a
  // larger number alone leaves an empty name at the end.
  static constexpr std::array<std::string_view, 15> MasterDataList = {
      "Person", "Weapon", "Skill", "Mission", "LoginBonus", "Achievement", "Item", "Scenario",
      "BasecampEventList", "BasecampTalkList", "InterruptDescription", "Gasha", "UnicodeList",
      "BaseBackground", "DataBaseVoice"};

  // --- group slots (empty until bound) -------------------------------------------------------
  static const std::shared_ptr<::Master::Person>& Person() { return s().Person; }
  // Stores the pointer and nothing more: Persons, Characters and Buddies keep showing the old
  // group until Reset. Passing null unbinds the group, and the next Reset then empties those
  // tables. The leading ::Master:: is needed because the getter of the same name hides the type
  // inside this class.
  static void SetPerson(std::shared_ptr<::Master::Person> group) { s().Person = std::move(group); }
  // Returns the slot by reference, without raising the reference count. Copy the pointer if the
  // group has to outlive the next SetWeapon or reset hook.
  static const std::shared_ptr<::Master::Weapon>& Weapon() { return s().Weapon; }
  // Feeds Weapons, WeaponGroups and Modifiers. The next Reset also calls ResetGroup on the weapon
  // rows of the group bound here, so the rows are not merely read.
  static void SetWeapon(std::shared_ptr<::Master::Weapon> group) { s().Weapon = std::move(group); }
  static const std::shared_ptr<::Master::Skill>& Skill() { return s().Skill; }
  // Feeds the character, buddy and weapon skill tables alike, so binding it affects more than
  // characters.
  static void SetSkill(std::shared_ptr<::Master::Skill> group) { s().Skill = std::move(group); }
  static const std::shared_ptr<::Master::Mission>& Mission() { return s().Mission; }
  // Feeds the seven look-ups whose names start with Mission. Replacing the group leaves them
  // describing the previous one until Reset has run.
  static void SetMission(std::shared_ptr<::Master::Mission> group) { s().Mission = std::move(group); }
  static const std::shared_ptr<::Master::LoginBonus>& LoginBonus() { return s().LoginBonus; }
  // Feeds LoginBonuses, LoginBonusImages and LoginBonusRewards.
  static void SetLoginBonus(std::shared_ptr<::Master::LoginBonus> group) { s().LoginBonus = std::move(group); }
  static const std::shared_ptr<::Master::Achievement>& Achievement() { return s().Achievement; }
  // Feeds Achievements, AchievementGroups and AchievementConditions.
  static void SetAchievement(std::shared_ptr<::Master::Achievement> group) { s().Achievement = std::move(group); }
  static const std::shared_ptr<::Master::Item>& Item() { return s().Item; }
  // Feeds the six item tables, from BoostItems to LocalItems.
  static void SetItem(std::shared_ptr<::Master::Item> group) { s().Item = std::move(group); }
  static const std::shared_ptr<::Master::Scenario>& Scenario() { return s().Scenario; }
  // Feeds the six tables whose names start with Scenario, two of which are built from the same
  // emote list.
  static void SetScenario(std::shared_ptr<::Master::Scenario> group) { s().Scenario = std::move(group); }
  static const std::shared_ptr<::Master::BasecampEventList>& BasecampEventList() { return s().BasecampEventList; }
  // Feeds BasecampTalkEventList only; the talk data comes from the separate group below, so both
  // have to be bound to fill the two tables.
  static void SetBasecampEventList(std::shared_ptr<::Master::BasecampEventList> group) { s().BasecampEventList = std::move(group); }
  static const std::shared_ptr<::Master::BasecampTalkList>& BasecampTalkList() { return s().BasecampTalkList; }
  // Feeds BasecampTalkDataList, whose name differs from that of the group.
  static void SetBasecampTalkList(std::shared_ptr<::Master::BasecampTalkList> group) { s().BasecampTalkList = std::move(group); }
  static const std::shared_ptr<::Master::InterruptDescription>& InterruptDescription() { return s().InterruptDescription; }
  // Feeds InterruptDescriptions. The group's own list keeps its order, as the sorting is done on
  // the lists inside the look-up.
  static void SetInterruptDescription(std::shared_ptr<::Master::InterruptDescription> group) { s().InterruptDescription = std::move(group); }
  static const std::shared_ptr<::Master::Gasha>& Gasha() { return s().Gasha; }
  // Feeds GashaHotItems and the three position tables for characters, dividers and weapons.
  static void SetGasha(std::shared_ptr<::Master::Gasha> group) { s().Gasha = std::move(group); }
  static const std::shared_ptr<::Master::UnicodeList>& UnicodeList() { return s().UnicodeList; }
  // Feeds UnicodeBlackListSet, which keeps the codes alone, so the rows themselves are reachable
  // only through this group.
  static void SetUnicodeList(std::shared_ptr<::Master::UnicodeList> group) { s().UnicodeList = std::move(group); }
  static const std::shared_ptr<::Master::BaseBackground>& BaseBackground() { return s().BaseBackground; }
  static void SetBaseBackground(std::shared_ptr<::Master::BaseBackground> group) { s().BaseBackground = std::move(group); }
  static const std::shared_ptr<::Master::DataBaseVoice>& DataBaseVoice() { return s().DataBaseVoice; }
  // Feeds both voice tables, for characters and for dividers.
  static void SetDataBaseVoice(std::shared_ptr<::Master::DataBaseVoice> group) { s().DataBaseVoice = std::move(group); }
  // Never loaded; declared for completeness of the tables.
  static const std::shared_ptr<::Master::Monster>& Monster() { return s().Monster; }

  // Rebuilds every look-up from the bound groups; a group never bound gives empty look-ups.
  static void Reset();

  // --- look-ups --------------------------------------------------------------------------------
  using PersonsMap = OrderedMap<int32_t, std::shared_ptr<mst_persons>>;
  // Null before the first Reset and again after the engine's reset hook, so code that may run that
  // early has to test the pointer before using it. The table is const but its rows are not: they
  // are shared with the group, and a change to one is seen by both.
  static std::shared_ptr<const PersonsMap> Persons() { return s().Persons; }
  using CharactersMap = OrderedMap<int32_t, std::shared_ptr<mst_characters>>;
  static std::shared_ptr<const CharactersMap> Characters() { return s().Characters; }
  using BuddiesMap = OrderedMap<int32_t, std::shared_ptr<mst_buddies>>;
  static std::shared_ptr<const BuddiesMap> Buddies() { return s().Buddies; }
  using WeaponsMap = OrderedMap<int32_t, std::shared_ptr<mst_weapons>>;
  // Keyed by weapon id. This is also where an id taken from Modifiers leads to its row.
  static std::shared_ptr<const WeaponsMap> Weapons() { return s().Weapons; }
  using WeaponGroupsMap = OrderedMap<int32_t, std::shared_ptr<mst_weapon_groups>>;
  static std::shared_ptr<const WeaponGroupsMap> WeaponGroups() { return s().WeaponGroups; }
  using CharacterSkillsMap = OrderedMap<int32_t, std::shared_ptr<mst_character_skills>>;
  static std::shared_ptr<const CharacterSkillsMap> CharacterSkills() { return s().CharacterSkills; }
  using CharacterSkillSetsMap = OrderedMap<std::pair<int32_t, int32_t>, std::shared_ptr<mst_character_skill_sets>>;
  // The key is {mst_character_id, grow_rank}, in that order. Both halves are int32_t, so swapping
  // them compiles and simply looks for another entry.
  static std::shared_ptr<const CharacterSkillSetsMap> CharacterSkillSets() { return s().CharacterSkillSets; }
  using CharacterPassiveSkillsMap = OrderedMap<int32_t, std::shared_ptr<mst_character_passive_skills>>;
  static std::shared_ptr<const CharacterPassiveSkillsMap> CharacterPassiveSkills() { return s().CharacterPassiveSkills; }
  using CharacterPassiveSkillSetsMap = OrderedMap<int32_t, std::shared_ptr<mst_character_passive_skill_sets>>;
  // Keyed by character id, unlike CharacterPassiveSkills above, which is keyed by the id of the
  // passive skill row.
  static std::shared_ptr<const CharacterPassiveSkillSetsMap> CharacterPassiveSkillSets() { return s().CharacterPassiveSkillSets; }
  using BuddySkillsMap = OrderedMap<int32_t, std::shared_ptr<mst_buddy_skills>>;
  static std::shared_ptr<const BuddySkillsMap> BuddySkills() { return s().BuddySkills; }
  using BuddySkillLevelsMap = OrderedMap<std::pair<int32_t, int32_t>, std::shared_ptr<mst_buddy_skill_levels>>;
  // The key is {mst_buddy_skill_id, level}; there is no entry for the skill as a whole, so a level
  // is needed for each lookup.
  static std::shared_ptr<const BuddySkillLevelsMap> BuddySkillLevels() { return s().BuddySkillLevels; }
  using WeaponSkillsMap = OrderedMap<int32_t, std::shared_ptr<mst_weapon_skills>>;
  static std::shared_ptr<const WeaponSkillsMap> WeaponSkills() { return s().WeaponSkills; }
  using WeaponPassiveSkillsMap = OrderedMap<int32_t, std::shared_ptr<mst_weapon_passive_skills>>;
  static std::shared_ptr<const WeaponPassiveSkillsMap> WeaponPassiveSkills() { return s().WeaponPassiveSkills; }
  using MissionMonstersMap = OrderedMap<int32_t, std::shared_ptr<mst_monsters>>;
  // Like the other Mission look-ups, it comes from the mission group bound at the last Reset, so
  // an id from an earlier mission may be absent. An empty table can mean either that no group was
  // bound or that its list had no rows.
  static std::shared_ptr<const MissionMonstersMap> MissionMonsters() { return s().MissionMonsters; }
  using MissionWavesMap = OrderedMap<int32_t, std::shared_ptr<mst_waves>>;
  static std::shared_ptr<const MissionWavesMap> MissionWaves() { return s().MissionWaves; }
  using MissionAreasMap = OrderedMap<int32_t, std::shared_ptr<mst_areas>>;
  static std::shared_ptr<const MissionAreasMap> MissionAreas() { return s().MissionAreas; }
  using MissionsMap = OrderedMap<int32_t, std::shared_ptr<mst_missions>>;
  static std::shared_ptr<const MissionsMap> Missions() { return s().Missions; }
  using MissionMonsterSkillsMap = OrderedMap<std::pair<int32_t, int32_t>, std::shared_ptr<mst_monster_skills>>;
  // The key is {mst_monster_category_id, number}, so the search starts from the category of a
  // monster and not from the monster's own id.
  static std::shared_ptr<const MissionMonsterSkillsMap> MissionMonsterSkills() { return s().MissionMonsterSkills; }
  using MissionMonsterSkillGroupsMap = OrderedMap<int32_t, RowList<mst_monster_skill_groups>>;
  // Keyed by monster id with a list of rows as the value. A monster without rows has no key at
  // all, so a miss means none, and a list that is found holds at least one row.
  static std::shared_ptr<const MissionMonsterSkillGroupsMap> MissionMonsterSkillGroups() { return s().MissionMonsterSkillGroups; }
  using MissionMonsterCategoriesMap = OrderedMap<int32_t, std::shared_ptr<mst_monster_categories>>;
  static std::shared_ptr<const MissionMonsterCategoriesMap> MissionMonsterCategories() { return s().MissionMonsterCategories; }
  using LoginBonusesMap = OrderedMap<int32_t, std::shared_ptr<mst_login_bonuses>>;
  static std::shared_ptr<const LoginBonusesMap> LoginBonuses() { return s().LoginBonuses; }
  using LoginBonusImagesMap = OrderedMap<int32_t, RowList<mst_login_bonus_images>>;
  // The value is a list, since several image rows may carry the same id.
  static std::shared_ptr<const LoginBonusImagesMap> LoginBonusImages() { return s().LoginBonusImages; }
  using LoginBonusRewardsMap = OrderedMap<int32_t, RowList<mst_login_bonus_rewards>>;
  // Keyed by the id of the login bonus, which makes the key usable in LoginBonuses as well; the
  // value lists its rewards in the order of the group's list.
  static std::shared_ptr<const LoginBonusRewardsMap> LoginBonusRewards() { return s().LoginBonusRewards; }
  using AchievementsMap = OrderedMap<int32_t, std::shared_ptr<mst_achievements>>;
  static std::shared_ptr<const AchievementsMap> Achievements() { return s().Achievements; }
  using AchievementGroupsMap = OrderedMap<int32_t, std::shared_ptr<mst_achievement_groups>>;
  static std::shared_ptr<const AchievementGroupsMap> AchievementGroups() { return s().AchievementGroups; }
  using AchievementConditionsMap = OrderedMap<int32_t, std::shared_ptr<mst_achievement_conditions>>;
  static std::shared_ptr<const AchievementConditionsMap> AchievementConditions() { return s().AchievementConditions; }
  using BoostItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_boosts>>;
  static std::shared_ptr<const BoostItemsMap> BoostItems() { return s().BoostItems; }
  using GrowItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_grows>>;
  static std::shared_ptr<const GrowItemsMap> GrowItems() { return s().GrowItems; }
  using MaterialItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_materials>>;
  static std::shared_ptr<const MaterialItemsMap> MaterialItems() { return s().MaterialItems; }
  using MedalItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_medals>>;
  static std::shared_ptr<const MedalItemsMap> MedalItems() { return s().MedalItems; }
  using TicketItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_tickets>>;
  static std::shared_ptr<const TicketItemsMap> TicketItems() { return s().TicketItems; }
  using LocalItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_item_locals>>;
  static std::shared_ptr<const LocalItemsMap> LocalItems() { return s().LocalItems; }
  using ScenariosMap = OrderedMap<int32_t, std::shared_ptr<mst_scenario>>;
  static std::shared_ptr<const ScenariosMap> Scenarios() { return s().Scenarios; }
  using ScenarioCharactersMap = OrderedMap<std::string, RowList<mst_scenario_chara>>;
  // Keyed by chara_name, with the rows of that name in list order. The text is stored as it
  // appears in the row, with no trimming or change of case.
  static std::shared_ptr<const ScenarioCharactersMap> ScenarioCharacters() { return s().ScenarioCharacters; }
  using ScenarioReplaceWordsMap = OrderedMap<int32_t, std::shared_ptr<mst_scenario_replace>>;
  static std::shared_ptr<const ScenarioReplaceWordsMap> ScenarioReplaceWords() { return s().ScenarioReplaceWords; }
  using ScenarioEmoteIconsMap = OrderedMap<int32_t, std::shared_ptr<mst_scenario_emote>>;
  static std::shared_ptr<const ScenarioEmoteIconsMap> ScenarioEmoteIcons() { return s().ScenarioEmoteIcons; }
  using ScenarioEmoteIconIdsMap = OrderedMap<std::string, int32_t>;
  // Gives the id for an emote name and not the row; pass the id on to ScenarioEmoteIcons to reach
  // the row. Take both tables between the same two Resets, or the id may belong to older data.
  static std::shared_ptr<const ScenarioEmoteIconIdsMap> ScenarioEmoteIconIds() { return s().ScenarioEmoteIconIds; }
  using ScenarioUIGroupMap = OrderedMap<std::string, RowList<mst_scenario_ui_group>>;
  // Keyed by group_name, and the value holds all non-null rows of that group in list order.
  static std::shared_ptr<const ScenarioUIGroupMap> ScenarioUIGroup() { return s().ScenarioUIGroup; }
  using BasecampTalkEventListMap = OrderedMap<int32_t, std::shared_ptr<mst_talk_events>>;
  static std::shared_ptr<const BasecampTalkEventListMap> BasecampTalkEventList() { return s().BasecampTalkEventList; }
  using BasecampTalkDataListMap = OrderedMap<int32_t, std::shared_ptr<mst_talk_event_characters>>;
  static std::shared_ptr<const BasecampTalkDataListMap> BasecampTalkDataList() { return s().BasecampTalkDataList; }
  using InterruptDescriptionsMap = OrderedMap<int32_t, RowList<mst_interrupt_description>>;
  // Keyed by display_id. Each list is already in ascending priority, with ties in the order of the
  // source list, so callers can walk it from front to back without sorting.
  static std::shared_ptr<const InterruptDescriptionsMap> InterruptDescriptions() { return s().InterruptDescriptions; }
  using GashaHotItemsMap = OrderedMap<int32_t, std::shared_ptr<mst_lottery_hotimage>>;
  static std::shared_ptr<const GashaHotItemsMap> GashaHotItems() { return s().GashaHotItems; }
  using GashaCharacterPositionMap = OrderedMap<int32_t, std::shared_ptr<mst_lottery_character_position>>;
  static std::shared_ptr<const GashaCharacterPositionMap> GashaCharacterPosition() { return s().GashaCharacterPosition; }
  using GashaDividerPositionMap = OrderedMap<int32_t, std::shared_ptr<mst_lottery_divider_position>>;
  static std::shared_ptr<const GashaDividerPositionMap> GashaDividerPosition() { return s().GashaDividerPosition; }
  using GashaWeaponPositionMap = OrderedMap<int32_t, std::shared_ptr<mst_lottery_weapon_position>>;
  // Keyed by form_type, although its type looks the same as that of the id-keyed tables around it.
  static std::shared_ptr<const GashaWeaponPositionMap> GashaWeaponPosition() { return s().GashaWeaponPosition; }
  using BaseBackgroundsMap = OrderedMap<int32_t, std::shared_ptr<mst_base_background>>;
  static std::shared_ptr<const BaseBackgroundsMap> BaseBackgrounds() { return s().BaseBackgrounds; }
  using DataBaseCharacterVoicesMap = OrderedMap<int32_t, std::shared_ptr<mst_database_character_voice>>;
  static std::shared_ptr<const DataBaseCharacterVoicesMap> DataBaseCharacterVoices() { return s().DataBaseCharacterVoices; }
  using DataBaseDividerVoicesMap = OrderedMap<int32_t, std::shared_ptr<mst_database_divider_voice>>;
  static std::shared_ptr<const DataBaseDividerVoicesMap> DataBaseDividerVoices() { return s().DataBaseDividerVoices; }
  // The modification-material weapon of each rarity: weapons whose group's use_type is 4.
  using ModifiersMap = OrderedMap<Rarity, int32_t>;
  // The value is a weapon id, to be looked up in Weapons. A rarity for which no weapon passed the
  // filter has no key, so a miss has to be handled.
  static std::shared_ptr<const ModifiersMap> Modifiers() { return s().Modifiers; }
  using UnicodeBlackListSetType = std::unordered_set<uint32_t>;
  // Holds bare code values as uint32_t, so a caller has to decode its text into code points before
  // testing membership.
  static std::shared_ptr<const UnicodeBlackListSetType> UnicodeBlackListSet() { return s().UnicodeBlackListSet; }

 private:
  // Groups and look-ups live in one struct so that a single assignment of State{} clears them
  // together; a slot kept elsewhere would escape the reset hook. All members are shared pointers
  // and start out null.
  struct State {
    // Group slots are written by the Set methods and read by the Reset steps. The types are
    // written with ::Master:: because each member bears the name of its own type.
    std::shared_ptr<::Master::Person> Person;
    std::shared_ptr<::Master::Weapon> Weapon;
    std::shared_ptr<::Master::Skill> Skill;
    std::shared_ptr<::Master::Mission> Mission;
    std::shared_ptr<::Master::LoginBonus> LoginBonus;
    std::shared_ptr<::Master::Achievement> Achievement;
    std::shared_ptr<::Master::Item> Item;
    std::shared_ptr<::Master::Scenario> Scenario;
    std::shared_ptr<::Master::BasecampEventList> BasecampEventList;
    std::shared_ptr<::Master::BasecampTalkList> BasecampTalkList;
    std::shared_ptr<::Master::InterruptDescription> InterruptDescription;
    std::shared_ptr<::Master::Gasha> Gasha;
    std::shared_ptr<::Master::UnicodeList> UnicodeList;
    std::shared_ptr<::Master::BaseBackground> BaseBackground;
    std::shared_ptr<::Master::DataBaseVoice> DataBaseVoice;
    std::shared_ptr<::Master::Monster> Monster;
    // Look-up slots point to const tables, so a Reset step can only replace a table, not edit the
    // one that readers may hold. A new look-up needs an alias, a getter, a slot here and a block
    // in a Reset step.
    std::shared_ptr<const PersonsMap> Persons;
    std::shared_ptr<const CharactersMap> Characters;
    std::shared_ptr<const BuddiesMap> Buddies;
    std::shared_ptr<const WeaponsMap> Weapons;
    std::shared_ptr<const WeaponGroupsMap> WeaponGroups;
    std::shared_ptr<const CharacterSkillsMap> CharacterSkills;
    std::shared_ptr<const CharacterSkillSetsMap> CharacterSkillSets;
    std::shared_ptr<const CharacterPassiveSkillsMap> CharacterPassiveSkills;
    std::shared_ptr<const CharacterPassiveSkillSetsMap> CharacterPassiveSkillSets;
    std::shared_ptr<const BuddySkillsMap> BuddySkills;
    std::shared_ptr<const BuddySkillLevelsMap> BuddySkillLevels;
    std::shared_ptr<const WeaponSkillsMap> WeaponSkills;
    std::shared_ptr<const WeaponPassiveSkillsMap> WeaponPassiveSkills;
    std::shared_ptr<const MissionMonstersMap> MissionMonsters;
    std::shared_ptr<const MissionWavesMap> MissionWaves;
    std::shared_ptr<const MissionAreasMap> MissionAreas;
    std::shared_ptr<const MissionsMap> Missions;
    std::shared_ptr<const MissionMonsterSkillsMap> MissionMonsterSkills;
    std::shared_ptr<const MissionMonsterSkillGroupsMap> MissionMonsterSkillGroups;
    std::shared_ptr<const MissionMonsterCategoriesMap> MissionMonsterCategories;
    std::shared_ptr<const LoginBonusesMap> LoginBonuses;
    std::shared_ptr<const LoginBonusImagesMap> LoginBonusImages;
    std::shared_ptr<const LoginBonusRewardsMap> LoginBonusRewards;
    std::shared_ptr<const AchievementsMap> Achievements;
    std::shared_ptr<const AchievementGroupsMap> AchievementGroups;
    std::shared_ptr<const AchievementConditionsMap> AchievementConditions;
    std::shared_ptr<const BoostItemsMap> BoostItems;
    std::shared_ptr<const GrowItemsMap> GrowItems;
    std::shared_ptr<const MaterialItemsMap> MaterialItems;
    std::shared_ptr<const MedalItemsMap> MedalItems;
    std::shared_ptr<const TicketItemsMap> TicketItems;
    std::shared_ptr<const LocalItemsMap> LocalItems;
    std::shared_ptr<const ScenariosMap> Scenarios;
    std::shared_ptr<const ScenarioCharactersMap> ScenarioCharacters;
    std::shared_ptr<const ScenarioReplaceWordsMap> ScenarioReplaceWords;
    std::shared_ptr<const ScenarioEmoteIconsMap> ScenarioEmoteIcons;
    std::shared_ptr<const ScenarioEmoteIconIdsMap> ScenarioEmoteIconIds;
    std::shared_ptr<const ScenarioUIGroupMap> ScenarioUIGroup;
    std::shared_ptr<const BasecampTalkEventListMap> BasecampTalkEventList;
    std::shared_ptr<const BasecampTalkDataListMap> BasecampTalkDataList;
    std::shared_ptr<const InterruptDescriptionsMap> InterruptDescriptions;
    std::shared_ptr<const GashaHotItemsMap> GashaHotItems;
    std::shared_ptr<const GashaCharacterPositionMap> GashaCharacterPosition;
    std::shared_ptr<const GashaDividerPositionMap> GashaDividerPosition;
    std::shared_ptr<const GashaWeaponPositionMap> GashaWeaponPosition;
    std::shared_ptr<const BaseBackgroundsMap> BaseBackgrounds;
    std::shared_ptr<const DataBaseCharacterVoicesMap> DataBaseCharacterVoices;
    std::shared_ptr<const DataBaseDividerVoicesMap> DataBaseDividerVoices;
    // Depends on the weapon rows and their groups together, which is why it is filled last in
    // ResetWeapon.
    std::shared_ptr<const ModifiersMap> Modifiers;
    std::shared_ptr<const UnicodeBlackListSetType> UnicodeBlackListSet;
  };
  // The single way to the State, for the inline getters as well as the Reset steps. It is defined
  // in the source file, which also keeps the engine's hook type out of this header.
  static State& s();
  // The steps are private because Reset is meant to run them as a set; calling one alone would
  // leave tables of different ages side by side.
  static void ResetPerson();
  // Also acts on the weapon rows themselves, so it does more than rebuild tables and its inner
  // order has to be kept.
  static void ResetWeapon();
  static void ResetMission();
  static void ResetSkill();
  static void ResetLoginBonus();
  static void ResetAchievement();
  static void ResetItem();
  static void ResetScenario();
  // Covers two groups, BasecampEventList and BasecampTalkList, and treats each as bound or unbound
  // by itself.
  static void ResetTalkEvent();
  static void ResetInterruptDescription();
  // Rebuilds the position tables too, not just the hot items its name mentions.
  static void ResetGashaHotItems();
  static void ResetUnicodeList();
  static void ResetBaseBackground();
  static void ResetDataBaseVoices();
};

}  // namespace Master
