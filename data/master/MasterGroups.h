/*
 * Gathers the table rows into group structs, each holding one or more tables as lists of shared
 * rows. A group carries its own name in kName and hands out, through Fields(), a tuple that ties
 * each table name to the member that stores it, so generic code can fill or walk a group without
 * knowing its type. The structs hold data only: they offer no look-up by id and make no checks.
 * Adding a table takes both a member and a matching Fields() entry.
 */
#pragma once
// The group assets: one list of rows per table, in row order (data/master/FORMAT.md).
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/master/CharacterRows.h"
#include "data/master/LobbyRows.h"
#include "data/master/MissionRows.h"
#include "platform/Fields.h"

namespace Master {

// Shared ownership lets a caller keep a row alive after its list is gone. Copying a list copies
// the pointers, not the rows, so both copies see a change made to a row. The type permits null
// entries, and MasterTextSource tests each row before reading it.
template <class Row>
using RowList = std::vector<std::shared_ptr<Row>>;

struct Person {
  // A view of a string literal, which lives for the whole run, so it can be kept without copying.
  // It repeats the struct's spelling by hand and does not follow a rename.
  static constexpr std::string_view kName = "Person";
  // The member has the same name as its row type. The leading ::Master:: sends the type look-up to
  // the namespace; a bare mst_persons would change meaning inside the struct once the member is
  // declared, which compilers may reject.
  RowList<::Master::mst_persons> mst_persons;
  RowList<::Master::mst_characters> mst_characters;
  RowList<::Master::mst_buddies> mst_buddies;

  // Returns member pointers rather than references, so no Person is needed to call it. The caller
  // applies each pointer to an actual object to reach its list. The lists have different row
  // types, which is why the entries travel in a tuple and not in an array.
  static constexpr auto Fields() {
    using G = Person;
    return std::make_tuple(platform::Field("mst_persons", &G::mst_persons),
        platform::Field("mst_characters", &G::mst_characters),
        platform::Field("mst_buddies", &G::mst_buddies));
  }
};

// Holds no skill tables: the rows for weapon skills and weapon passive skills sit in Skill, so
// code that needs both has to take both groups.
struct Weapon {
  static constexpr std::string_view kName = "Weapon";
  RowList<::Master::mst_weapons> mst_weapons;
  RowList<::Master::mst_weapon_groups> mst_weapon_groups;

  static constexpr auto Fields() {
    using G = Weapon;
    return std::make_tuple(platform::Field("mst_weapons", &G::mst_weapons),
        platform::Field("mst_weapon_groups", &G::mst_weapon_groups));
  }
};

struct Skill {
  static constexpr std::string_view kName = "Skill";
  RowList<::Master::mst_character_skills> mst_character_skills;
  RowList<::Master::mst_character_skill_sets> mst_character_skill_sets;
  RowList<::Master::mst_character_passive_skills> mst_character_passive_skills;
  RowList<::Master::mst_character_passive_skill_sets> mst_character_passive_skill_sets;
  RowList<::Master::mst_buddy_skills> mst_buddy_skills;
  RowList<::Master::mst_buddy_skill_levels> mst_buddy_skill_levels;
  RowList<::Master::mst_weapon_skills> mst_weapon_skills;
  RowList<::Master::mst_weapon_passive_skills> mst_weapon_passive_skills;

  static constexpr auto Fields() {
    using G = Skill;
    // A name and a pointer are tied only by standing in the same entry. Pairing
    // "mst_weapon_skills" with &G::mst_buddy_skills would still compile, so check both halves when
    // adding a line.
    return std::make_tuple(platform::Field("mst_character_skills", &G::mst_character_skills),
        platform::Field("mst_character_skill_sets", &G::mst_character_skill_sets),
        platform::Field("mst_character_passive_skills", &G::mst_character_passive_skills),
        platform::Field("mst_character_passive_skill_sets", &G::mst_character_passive_skill_sets),
        platform::Field("mst_buddy_skills", &G::mst_buddy_skills),
        platform::Field("mst_buddy_skill_levels", &G::mst_buddy_skill_levels),
        platform::Field("mst_weapon_skills", &G::mst_weapon_skills),
        platform::Field("mst_weapon_passive_skills", &G::mst_weapon_passive_skills));
  }
};

// Shares three tables with Monster: mst_monsters, mst_monster_skills and mst_monster_skill_groups.
// The members are separate lists, so filling or changing the list in one group leaves the other's
// as it was.
struct Mission {
  static constexpr std::string_view kName = "Mission";
  RowList<::Master::mst_monster_categories> mst_monster_categories;
  RowList<::Master::mst_monsters> mst_monsters;
  RowList<::Master::mst_waves> mst_waves;
  RowList<::Master::mst_areas> mst_areas;
  RowList<::Master::mst_missions> mst_missions;
  RowList<::Master::mst_mission_rewards> mst_mission_rewards;
  RowList<::Master::mst_monster_skills> mst_monster_skills;
  RowList<::Master::mst_monster_skill_groups> mst_monster_skill_groups;

  static constexpr auto Fields() {
    using G = Mission;
    return std::make_tuple(platform::Field("mst_monster_categories", &G::mst_monster_categories),
        platform::Field("mst_monsters", &G::mst_monsters),
        platform::Field("mst_waves", &G::mst_waves),
        platform::Field("mst_areas", &G::mst_areas),
        platform::Field("mst_missions", &G::mst_missions),
        platform::Field("mst_mission_rewards", &G::mst_mission_rewards),
        platform::Field("mst_monster_skills", &G::mst_monster_skills),
        platform::Field("mst_monster_skill_groups", &G::mst_monster_skill_groups));
  }
};

struct LoginBonus {
  static constexpr std::string_view kName = "LoginBonus";
  RowList<::Master::mst_login_bonuses> mst_login_bonuses;
  RowList<::Master::mst_login_bonus_images> mst_login_bonus_images;
  RowList<::Master::mst_login_bonus_rewards> mst_login_bonus_rewards;

  static constexpr auto Fields() {
    using G = LoginBonus;
    return std::make_tuple(platform::Field("mst_login_bonuses", &G::mst_login_bonuses),
        platform::Field("mst_login_bonus_images", &G::mst_login_bonus_images),
        platform::Field("mst_login_bonus_rewards", &G::mst_login_bonus_rewards));
  }
};

struct Achievement {
  static constexpr std::string_view kName = "Achievement";
  RowList<::Master::mst_achievement_conditions> mst_achievement_conditions;
  RowList<::Master::mst_achievement_groups> mst_achievement_groups;
  RowList<::Master::mst_achievements> mst_achievements;

  static constexpr auto Fields() {
    using G = Achievement;
    return std::make_tuple(platform::Field("mst_achievement_conditions", &G::mst_achievement_conditions),
        platform::Field("mst_achievement_groups", &G::mst_achievement_groups),
        platform::Field("mst_achievements", &G::mst_achievements));
  }
};

// Splits items over six tables with six row types, so there is no single list to search; code that
// looks for an item has to pick the table first.
struct Item {
  static constexpr std::string_view kName = "Item";
  RowList<::Master::mst_item_boosts> mst_item_boosts;
  RowList<::Master::mst_item_grows> mst_item_grows;
  RowList<::Master::mst_item_materials> mst_item_materials;
  RowList<::Master::mst_item_medals> mst_item_medals;
  RowList<::Master::mst_item_tickets> mst_item_tickets;
  RowList<::Master::mst_item_locals> mst_item_locals;

  static constexpr auto Fields() {
    using G = Item;
    return std::make_tuple(platform::Field("mst_item_boosts", &G::mst_item_boosts),
        platform::Field("mst_item_grows", &G::mst_item_grows),
        platform::Field("mst_item_materials", &G::mst_item_materials),
        platform::Field("mst_item_medals", &G::mst_item_medals),
        platform::Field("mst_item_tickets", &G::mst_item_tickets),
        platform::Field("mst_item_locals", &G::mst_item_locals));
  }
};

struct Scenario {
  static constexpr std::string_view kName = "Scenario";
  RowList<::Master::mst_scenario> mst_scenario;
  RowList<::Master::mst_scenario_chara> mst_scenario_chara;
  RowList<::Master::mst_scenario_replace> mst_scenario_replace;
  RowList<::Master::mst_scenario_emote> mst_scenario_emote;
  RowList<::Master::mst_scenario_ui_group> mst_scenario_ui_group;

  static constexpr auto Fields() {
    using G = Scenario;
    return std::make_tuple(platform::Field("mst_scenario", &G::mst_scenario),
        platform::Field("mst_scenario_chara", &G::mst_scenario_chara),
        platform::Field("mst_scenario_replace", &G::mst_scenario_replace),
        platform::Field("mst_scenario_emote", &G::mst_scenario_emote),
        platform::Field("mst_scenario_ui_group", &G::mst_scenario_ui_group));
  }
};

// A group of one table still returns a tuple, with one element, so code that walks Fields() needs
// no separate path for it.
struct BasecampEventList {
  static constexpr std::string_view kName = "BasecampEventList";
  RowList<::Master::mst_talk_events> mst_talk_events;

  static constexpr auto Fields() {
    using G = BasecampEventList;
    return std::make_tuple(platform::Field("mst_talk_events", &G::mst_talk_events));
  }
};

struct BasecampTalkList {
  static constexpr std::string_view kName = "BasecampTalkList";
  RowList<::Master::mst_talk_event_characters> mst_talk_event_characters;

  static constexpr auto Fields() {
    using G = BasecampTalkList;
    return std::make_tuple(platform::Field("mst_talk_event_characters", &G::mst_talk_event_characters));
  }
};

struct InterruptDescription {
  static constexpr std::string_view kName = "InterruptDescription";
  RowList<::Master::mst_interrupt_description> mst_interrupt_description;

  static constexpr auto Fields() {
    using G = InterruptDescription;
    return std::make_tuple(platform::Field("mst_interrupt_description", &G::mst_interrupt_description));
  }
};

struct Gasha {
  static constexpr std::string_view kName = "Gasha";
  RowList<::Master::mst_lottery_hotimage> mst_lottery_hotimage;
  RowList<::Master::mst_lottery_character_position> mst_lottery_character_position;
  RowList<::Master::mst_lottery_divider_position> mst_lottery_divider_position;
  RowList<::Master::mst_lottery_weapon_position> mst_lottery_weapon_position;

  static constexpr auto Fields() {
    using G = Gasha;
    return std::make_tuple(platform::Field("mst_lottery_hotimage", &G::mst_lottery_hotimage),
        platform::Field("mst_lottery_character_position", &G::mst_lottery_character_position),
        platform::Field("mst_lottery_divider_position", &G::mst_lottery_divider_position),
        platform::Field("mst_lottery_weapon_position", &G::mst_lottery_weapon_position));
  }
};

// The two lists differ in shape, as MasterTextSource shows: a whitelist row gives a pair, from and
// to, while a blacklist row gives one code. The text source also keeps a shared pointer to this
// group and takes a different pointer as the sign to rebuild its ranges, so changing the whitelist
// in place would go unnoticed there.
struct UnicodeList {
  static constexpr std::string_view kName = "UnicodeList";
  RowList<::Master::mst_unicode_whitelist> mst_unicode_whitelist;
  RowList<::Master::mst_unicode_blacklist> mst_unicode_blacklist;

  static constexpr auto Fields() {
    using G = UnicodeList;
    return std::make_tuple(platform::Field("mst_unicode_whitelist", &G::mst_unicode_whitelist),
        platform::Field("mst_unicode_blacklist", &G::mst_unicode_blacklist));
  }
};

struct BaseBackground {
  static constexpr std::string_view kName = "BaseBackground";
  RowList<::Master::mst_base_background> mst_base_background;

  static constexpr auto Fields() {
    using G = BaseBackground;
    return std::make_tuple(platform::Field("mst_base_background", &G::mst_base_background));
  }
};

// Type and kName write DataBase with a capital B, while the tables use mst_database_; a comparison
// by name has to match the case.
struct DataBaseVoice {
  static constexpr std::string_view kName = "DataBaseVoice";
  RowList<::Master::mst_database_character_voice> mst_database_character_voice;
  RowList<::Master::mst_database_divider_voice> mst_database_divider_voice;

  static constexpr auto Fields() {
    using G = DataBaseVoice;
    return std::make_tuple(platform::Field("mst_database_character_voice", &G::mst_database_character_voice),
        platform::Field("mst_database_divider_voice", &G::mst_database_divider_voice));
  }
};

// The one group here with mst_monster_parameters and mst_monster_skill_group_sets. The former has
// the row type that mst_monster_parameters_extensions::SetLevelData reads, while the mst_monsters
// rows bring their own CreateMonsterParameterData.
struct Monster {
  static constexpr std::string_view kName = "Monster";
  RowList<::Master::mst_monsters> mst_monsters;
  RowList<::Master::mst_monster_parameters> mst_monster_parameters;
  RowList<::Master::mst_monster_skills> mst_monster_skills;
  RowList<::Master::mst_monster_skill_groups> mst_monster_skill_groups;
  RowList<::Master::mst_monster_skill_group_sets> mst_monster_skill_group_sets;

  static constexpr auto Fields() {
    using G = Monster;
    return std::make_tuple(platform::Field("mst_monsters", &G::mst_monsters),
        platform::Field("mst_monster_parameters", &G::mst_monster_parameters),
        platform::Field("mst_monster_skills", &G::mst_monster_skills),
        platform::Field("mst_monster_skill_groups", &G::mst_monster_skill_groups),
        platform::Field("mst_monster_skill_group_sets", &G::mst_monster_skill_group_sets));
  }
};

}  // namespace Master
