/*
 * Declares plain row structs that hold one table row each and describe themselves through
 * Fields(), a tuple pairing each column name with a pointer to its member. Generic code can walk
 * that tuple to read or write a row without knowing its type, so a new column needs both a member
 * and an entry. Rows refer to one another by id number, never by pointer, and whoever follows an
 * id does the look-up. Two of the row types also feed battle parameters: mst_monsters through its
 * own method, and mst_monster_parameters through a separate helper struct.
 */
#pragma once
// Rows of areas, missions, rewards, waves and monsters.
// Fields stand in stored order (data/master/FORMAT.md) with the server's names and widths.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Fields.h"
#include "data/battle/ActorData.h"

namespace Master {

// Declared early because SetLevelData takes it by reference, which an incomplete type allows. The
// full struct stands further down, and the body in MissionRows.cpp needs it to read the members.
struct mst_monster_parameters;

struct mst_monster_parameters_extensions {
  // Writes into the actor in place and returns nothing. Parameters that have no column in the row
  // are left untouched, so they have to be set elsewhere, before or after this call.
  static void SetLevelData(const mst_monster_parameters& data, int32_t level, Battle::ActorData& actor);
};

// Traits common to a category rather than to one monster. mst_monsters rows point here by
// mst_monster_category_id, so an edit to one category reaches every monster that names it.
struct mst_monster_categories {
  int32_t id = 0;
  int32_t enemy_category = 0;
  int32_t enemy_type = 0;
  int32_t chest_offset_y = 0;
  int32_t physics_element_type = 0;
  int32_t element_type = 0;
  // Two numbered slots for weak and two for resisted elements, stored as separate columns and not
  // as a list; code that tests an element has to check both slots.
  int32_t weak_element_type1 = 0;
  int32_t weak_element_type2 = 0;
  int32_t resist_element_type1 = 0;
  int32_t resist_element_type2 = 0;
  std::string resource_id;
  std::string database_open_at;

  // The return type is deduced, so the body has to stay in the header for callers to use it. Most
  // entries here have the same type, a pointer to an int32_t member, so crossing two of them still
  // compiles and would silently swap their values.
  static constexpr auto Fields() {
    using R = mst_monster_categories;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("enemy_category", &R::enemy_category),
        platform::Field("enemy_type", &R::enemy_type),
        platform::Field("chest_offset_y", &R::chest_offset_y),
        platform::Field("physics_element_type", &R::physics_element_type),
        platform::Field("element_type", &R::element_type),
        platform::Field("weak_element_type1", &R::weak_element_type1),
        platform::Field("weak_element_type2", &R::weak_element_type2),
        platform::Field("resist_element_type1", &R::resist_element_type1),
        platform::Field("resist_element_type2", &R::resist_element_type2),
        platform::Field("resource_id", &R::resource_id),
        platform::Field("database_open_at", &R::database_open_at));
  }
};

struct mst_monsters {
  int32_t id = 0;
  std::string name;
  int32_t mst_monster_category_id = 0;
  // A block of three base values is followed by their three increments in the same order.
  // CreateMonsterParameterData pairs them by name: vitality with increment_vitality gives hp.
  int32_t vitality = 0;
  int32_t attack = 0;
  int32_t defense = 0;
  int32_t increment_vitality = 0;
  int32_t increment_attack = 0;
  int32_t increment_defense = 0;
  // No increment column goes with either critical field, so the level does not change them: the
  // row's value only passes through ToGameValuef.
  int32_t critical_pow = 0;
  int32_t critical_rate = 0;
  // CreateMonsterParameterData hands the elemental resistances over as they stand and casts the
  // status and stat-down ones to float. None of them passes through ToGameValue or depends on the
  // level.
  int32_t resist_fire = 0;
  int32_t resist_ice = 0;
  int32_t resist_thunder = 0;
  int32_t resist_god = 0;
  int32_t resist_none = 0;
  int32_t resist_poison = 0;
  int32_t resist_stun = 0;
  int32_t resist_confusion = 0;
  int32_t resist_blindness = 0;
  int32_t resist_seal = 0;
  int32_t resist_brake = 0;
  // Arrives in the battle parameters as resistSpecialChargeBalk; search for that name to follow
  // the value further.
  int32_t resist_charge_delay = 0;
  int32_t resist_down_attack = 0;
  int32_t resist_down_defense = 0;
  int32_t resist_down_critical_pow = 0;
  int32_t resist_down_critical_rate = 0;
  // Not the same as resist_fire: each has its own battle parameter, resistDownResistFire and
  // resistFire. The same holds for the other elements below.
  int32_t resist_down_resist_fire = 0;
  int32_t resist_down_resist_ice = 0;
  int32_t resist_down_resist_thunder = 0;
  int32_t resist_down_resist_god = 0;
  int32_t resist_down_resist_none = 0;
  int32_t charge_turn = 0;
  int32_t activation_attack_rate = 0;
  int32_t activation_defence_rate = 0;
  int32_t activation_turn = 0;
  // The spelling is the server's name for the column, repeated as text in Fields(), so it is not
  // free to change.
  int32_t angly_damage_rate = 0;
  int32_t down_damage_rate = 0;
  int32_t down_defence_rate = 0;
  int32_t down_turn = 0;
  int32_t down_damage = 0;
  int32_t max_increased_actions_with_activations = 0;
  int32_t special_weakness = 0;
  bool make_all_activate = false;
  
  // Builds a new set and leaves the row as it was, so one shared row can serve many monsters at
  // different levels.
  Battle::ActorData::ParameterData CreateMonsterParameterData(int32_t level) const;

  // A walker sees the order of this tuple, not that of the members above, since a member pointer
  // carries no position. Put a new entry at the place of its stored column, not at the end by
  // habit.
  static constexpr auto Fields() {
    using R = mst_monsters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name),
        platform::Field("mst_monster_category_id", &R::mst_monster_category_id),
        platform::Field("vitality", &R::vitality),
        platform::Field("attack", &R::attack),
        platform::Field("defense", &R::defense),
        platform::Field("increment_vitality", &R::increment_vitality),
        platform::Field("increment_attack", &R::increment_attack),
        platform::Field("increment_defense", &R::increment_defense),
        platform::Field("critical_pow", &R::critical_pow),
        platform::Field("critical_rate", &R::critical_rate),
        platform::Field("resist_fire", &R::resist_fire),
        platform::Field("resist_ice", &R::resist_ice),
        platform::Field("resist_thunder", &R::resist_thunder),
        platform::Field("resist_god", &R::resist_god),
        platform::Field("resist_none", &R::resist_none),
        platform::Field("resist_poison", &R::resist_poison),
        platform::Field("resist_stun", &R::resist_stun),
        platform::Field("resist_confusion", &R::resist_confusion),
        platform::Field("resist_blindness", &R::resist_blindness),
        platform::Field("resist_seal", &R::resist_seal),
        platform::Field("resist_brake", &R::resist_brake),
        platform::Field("resist_charge_delay", &R::resist_charge_delay),
        platform::Field("resist_down_attack", &R::resist_down_attack),
        platform::Field("resist_down_defense", &R::resist_down_defense),
        platform::Field("resist_down_critical_pow", &R::resist_down_critical_pow),
        platform::Field("resist_down_critical_rate", &R::resist_down_critical_rate),
        platform::Field("resist_down_resist_fire", &R::resist_down_resist_fire),
        platform::Field("resist_down_resist_ice", &R::resist_down_resist_ice),
        platform::Field("resist_down_resist_thunder", &R::resist_down_resist_thunder),
        platform::Field("resist_down_resist_god", &R::resist_down_resist_god),
        platform::Field("resist_down_resist_none", &R::resist_down_resist_none),
        platform::Field("charge_turn", &R::charge_turn),
        platform::Field("activation_attack_rate", &R::activation_attack_rate),
        platform::Field("activation_defence_rate", &R::activation_defence_rate),
        platform::Field("activation_turn", &R::activation_turn),
        platform::Field("angly_damage_rate", &R::angly_damage_rate),
        platform::Field("down_damage_rate", &R::down_damage_rate),
        platform::Field("down_defence_rate", &R::down_defence_rate),
        platform::Field("down_turn", &R::down_turn),
        platform::Field("down_damage", &R::down_damage),
        platform::Field("max_increased_actions_with_activations", &R::max_increased_actions_with_activations),
        platform::Field("special_weakness", &R::special_weakness),
        platform::Field("make_all_activate", &R::make_all_activate));
  }
};

// Up to three monsters in fixed slots. Each id is followed by its own flag, and Fields() keeps
// this interleaved order; listing the three ids first and the flags after would no longer follow
// the stored order.
struct mst_waves {
  int32_t id = 0;
  // Zero is the starting value, so zero alone does not tell a slot that was never filled from one
  // stored as zero.
  int32_t mst_monster_id_1 = 0;
  bool ignore_flg_1 = false;
  int32_t mst_monster_id_2 = 0;
  bool ignore_flg_2 = false;
  int32_t mst_monster_id_3 = 0;
  bool ignore_flg_3 = false;

  static constexpr auto Fields() {
    using R = mst_waves;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_monster_id_1", &R::mst_monster_id_1),
        platform::Field("ignore_flg_1", &R::ignore_flg_1),
        platform::Field("mst_monster_id_2", &R::mst_monster_id_2),
        platform::Field("ignore_flg_2", &R::ignore_flg_2),
        platform::Field("mst_monster_id_3", &R::mst_monster_id_3),
        platform::Field("ignore_flg_3", &R::ignore_flg_3));
  }
};

struct mst_areas {
  int32_t id = 0;
  int32_t area_type = 0;
  int32_t mode = 0;
  int32_t sort_no = 0;
  int32_t area_kind = 0;
  std::string begin_at;
  std::string end_at;
  // The suffixes are column names, not indices: after 1 come 5 and 6, so a loop that builds names
  // from 1 to 3 would miss two of them.
  std::string area_image1;
  std::string area_image5;
  std::string area_image6;
  bool is_show_end_at = false;

  static constexpr auto Fields() {
    using R = mst_areas;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("area_type", &R::area_type),
        platform::Field("mode", &R::mode),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("area_kind", &R::area_kind),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("area_image1", &R::area_image1),
        platform::Field("area_image5", &R::area_image5),
        platform::Field("area_image6", &R::area_image6),
        platform::Field("is_show_end_at", &R::is_show_end_at));
  }
};

struct mst_missions {
  int32_t id = 0;
  int32_t mst_area_id = 0;
  int32_t next_mission_id = 0;
  int32_t mission_type = 0;
  int32_t mission_no = 0;
  int32_t use_amount = 0;
  int32_t party_count = 0;
  // Characters and persons are named by different ids, two slots each. A person id is not a
  // character id though both are int32_t, so mixing the two compiles.
  int32_t need_character_id_1 = 0;
  int32_t need_character_id_2 = 0;
  int32_t need_person_id_1 = 0;
  int32_t need_person_id_2 = 0;
  // Each fixed character id goes with the level of the same number: fixed_character_lv_1 belongs
  // to fixed_character_id_1. The pairs stand side by side in Fields() too.
  int32_t fixed_character_id_1 = 0;
  int32_t fixed_character_lv_1 = 0;
  int32_t fixed_character_id_2 = 0;
  int32_t fixed_character_lv_2 = 0;
  int32_t wave_count = 0;
  int32_t dangerously = 0;
  // MasterTextSource::MissionBattleMap returns a battle_map as a copy, so the caller's string
  // outlives a reload. An empty text comes back as a value, not as nullopt.
  std::string battle_map;
  int32_t monster_category_id = 0;
  std::string bgm;
  std::string boss_bgm;
  bool is_info = false;

  static constexpr auto Fields() {
    using R = mst_missions;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_area_id", &R::mst_area_id),
        platform::Field("next_mission_id", &R::next_mission_id),
        platform::Field("mission_type", &R::mission_type),
        platform::Field("mission_no", &R::mission_no),
        platform::Field("use_amount", &R::use_amount),
        platform::Field("party_count", &R::party_count),
        platform::Field("need_character_id_1", &R::need_character_id_1),
        platform::Field("need_character_id_2", &R::need_character_id_2),
        platform::Field("need_person_id_1", &R::need_person_id_1),
        platform::Field("need_person_id_2", &R::need_person_id_2),
        platform::Field("fixed_character_id_1", &R::fixed_character_id_1),
        platform::Field("fixed_character_lv_1", &R::fixed_character_lv_1),
        platform::Field("fixed_character_id_2", &R::fixed_character_id_2),
        platform::Field("fixed_character_lv_2", &R::fixed_character_lv_2),
        platform::Field("wave_count", &R::wave_count),
        platform::Field("dangerously", &R::dangerously),
        platform::Field("battle_map", &R::battle_map),
        platform::Field("monster_category_id", &R::monster_category_id),
        platform::Field("bgm", &R::bgm),
        platform::Field("boss_bgm", &R::boss_bgm),
        platform::Field("is_info", &R::is_info));
  }
};

struct mst_mission_rewards {
  int32_t id = 0;
  int32_t mst_mission_id = 0;
  int32_t reward_type = 0;
  int32_t item_type = 0;
  // An int32_t here, while the single-mission and event-area rewards identify an item with a
  // 64-bit mst_item_id; the two are not interchangeable.
  int32_t each_id = 0;
  int32_t amount = 0;

  static constexpr auto Fields() {
    using R = mst_mission_rewards;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_mission_id", &R::mst_mission_id),
        platform::Field("reward_type", &R::reward_type),
        platform::Field("item_type", &R::item_type),
        platform::Field("each_id", &R::each_id),
        platform::Field("amount", &R::amount));
  }
};

// Has no id of its own. The category and the number together tell rows apart, so a look-up needs
// both: number 1 can occur under category 10 and again under category 11.
struct mst_monster_skills {
  int32_t mst_monster_category_id = 0;
  int32_t number = 0;

  static constexpr auto Fields() {
    using R = mst_monster_skills;
    return std::make_tuple(
        platform::Field("mst_monster_category_id", &R::mst_monster_category_id),
        platform::Field("number", &R::number));
  }
};

// Belongs to one monster and names a skill by number, not by id. The number alone does not fix a
// row in mst_monster_skills, which also has a category; that comes from the monster row's
// mst_monster_category_id.
struct mst_monster_skill_groups {
  int32_t id = 0;
  int32_t mst_monster_id = 0;
  int32_t mst_monster_skill_number = 0;
  int32_t weight = 0;
  bool charge = false;
  int32_t activation = 0;
  int32_t action_type = 0;
  int32_t condition_type = 0;
  float condition_value = 0.0f;
  int32_t count_type = 0;
  int32_t count = 0;
  int32_t execute_after_cooldown = 0;
  int32_t start_delay_for_execute_after_cooldown = 0;
  int32_t trigger_type = 0;
  bool charge_reset = false;

  static constexpr auto Fields() {
    using R = mst_monster_skill_groups;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_monster_id", &R::mst_monster_id),
        platform::Field("mst_monster_skill_number", &R::mst_monster_skill_number),
        platform::Field("weight", &R::weight),
        platform::Field("charge", &R::charge),
        platform::Field("activation", &R::activation),
        platform::Field("action_type", &R::action_type),
        platform::Field("condition_type", &R::condition_type),
        platform::Field("condition_value", &R::condition_value),
        platform::Field("count_type", &R::count_type),
        platform::Field("count", &R::count),
        platform::Field("execute_after_cooldown", &R::execute_after_cooldown),
        platform::Field("start_delay_for_execute_after_cooldown", &R::start_delay_for_execute_after_cooldown),
        platform::Field("trigger_type", &R::trigger_type),
        platform::Field("charge_reset", &R::charge_reset));
  }
};

// Each base is directly followed by its increment, whereas mst_monsters puts three bases before
// three increments. The row has no level and no monster id; the caller gives the level to
// SetLevelData.
struct mst_monster_parameters {
  int32_t id = 0;
  int32_t vitality = 0;
  int32_t increment_vitality = 0;
  int32_t attack = 0;
  int32_t increment_attack = 0;
  int32_t defense = 0;
  int32_t increment_defense = 0;
  // Counted in hundredths: SetLevelData multiplies by 0.01 and adds the increment once for each
  // level above 1. A value of 200 with an increment of 10 gives 2.0 at level 1 and 2.4 at level 5.
  int32_t critical_pow = 0;
  int32_t increment_critical_pow = 0;
  int32_t critical_rate = 0;
  int32_t increment_critical_rate = 0;
  int32_t attack_pow = 0;
  int32_t increment_attack_pow = 0;
  int32_t defense_pow = 0;
  int32_t increment_defense_pow = 0;
  // Written regist_ here and resist_ in mst_monsters, yet SetLevelData puts these into the same
  // battle fields, resistFire and its neighbours. Four elements have a column with an increment;
  // resistNone has none in this row.
  int32_t regist_fire = 0;
  int32_t increment_regist_fire = 0;
  int32_t regist_ice = 0;
  int32_t increment_regist_ice = 0;
  int32_t regist_thunder = 0;
  int32_t increment_regist_thunder = 0;
  int32_t regist_god = 0;
  int32_t increment_regist_god = 0;

  static constexpr auto Fields() {
    using R = mst_monster_parameters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("vitality", &R::vitality),
        platform::Field("increment_vitality", &R::increment_vitality),
        platform::Field("attack", &R::attack),
        platform::Field("increment_attack", &R::increment_attack),
        platform::Field("defense", &R::defense),
        platform::Field("increment_defense", &R::increment_defense),
        platform::Field("critical_pow", &R::critical_pow),
        platform::Field("increment_critical_pow", &R::increment_critical_pow),
        platform::Field("critical_rate", &R::critical_rate),
        platform::Field("increment_critical_rate", &R::increment_critical_rate),
        platform::Field("attack_pow", &R::attack_pow),
        platform::Field("increment_attack_pow", &R::increment_attack_pow),
        platform::Field("defense_pow", &R::defense_pow),
        platform::Field("increment_defense_pow", &R::increment_defense_pow),
        platform::Field("regist_fire", &R::regist_fire),
        platform::Field("increment_regist_fire", &R::increment_regist_fire),
        platform::Field("regist_ice", &R::regist_ice),
        platform::Field("increment_regist_ice", &R::increment_regist_ice),
        platform::Field("regist_thunder", &R::regist_thunder),
        platform::Field("increment_regist_thunder", &R::increment_regist_thunder),
        platform::Field("regist_god", &R::regist_god),
        platform::Field("increment_regist_god", &R::increment_regist_god));
  }
};

// Rows under a skill group: several may share one mst_monster_skill_group_id, and each has its own
// weight, condition and enabled flag.
struct mst_monster_skill_group_sets {
  int32_t id = 0;
  int32_t mst_monster_skill_group_id = 0;
  int32_t mst_monster_skill_id = 0;
  int32_t weight = 0;
  int32_t skill_condition_id = 0;
  float skill_condition_value = 0.0f;
  int32_t skill_action_id = 0;
  bool enabled = false;

  static constexpr auto Fields() {
    using R = mst_monster_skill_group_sets;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_monster_skill_group_id", &R::mst_monster_skill_group_id),
        platform::Field("mst_monster_skill_id", &R::mst_monster_skill_id),
        platform::Field("weight", &R::weight),
        platform::Field("skill_condition_id", &R::skill_condition_id),
        platform::Field("skill_condition_value", &R::skill_condition_value),
        platform::Field("skill_action_id", &R::skill_action_id),
        platform::Field("enabled", &R::enabled));
  }
};

// Scenes hang under a mission and monsters hang under a scene, as mst_scene_monsters carries
// mst_scene_id. Listing a mission's monsters means going from mission to scenes to scene monsters.
struct mst_scenes {
  int32_t id = 0;
  int32_t mst_mission_id = 0;
  std::string name;
  int32_t scene_no = 0;
  int32_t monster_count = 0;

  static constexpr auto Fields() {
    using R = mst_scenes;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_mission_id", &R::mst_mission_id),
        platform::Field("name", &R::name),
        platform::Field("scene_no", &R::scene_no),
        platform::Field("monster_count", &R::monster_count));
  }
};

// Joins a monster to a scene with its own level, parameter row and skill group. The level and the
// parameter row are what SetLevelData takes besides the actor, so the same monster can be given
// different strength in two scenes.
struct mst_scene_monsters {
  int32_t id = 0;
  int32_t mst_scene_id = 0;
  int32_t mst_monster_id = 0;
  int32_t level = 0;
  int32_t rate = 0;
  int32_t role_status = 0;
  int32_t mst_monster_parameter_id = 0;
  int32_t mst_monster_skill_group_id = 0;

  static constexpr auto Fields() {
    using R = mst_scene_monsters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_scene_id", &R::mst_scene_id),
        platform::Field("mst_monster_id", &R::mst_monster_id),
        platform::Field("level", &R::level),
        platform::Field("rate", &R::rate),
        platform::Field("role_status", &R::role_status),
        platform::Field("mst_monster_parameter_id", &R::mst_monster_parameter_id),
        platform::Field("mst_monster_skill_group_id", &R::mst_monster_skill_group_id));
  }
};

// A separate table from mst_missions with its own ids; an id from one must not be looked up in the
// other, though both are int32_t.
struct mst_single_missions {
  int32_t id = 0;
  int32_t area_type = 0;
  int32_t mst_area_id = 0;
  std::string name;
  int32_t mission_no = 0;
  int32_t need_amount = 0;
  int32_t party_count = 0;
  int32_t need_character_id_1 = 0;
  int32_t need_character_id_2 = 0;
  int32_t fc = 0;
  int32_t buddy_exp = 0;
  int32_t player_exp = 0;
  // The one list-valued column in these rows, so generic code that walks Fields() has to handle a
  // vector of strings as well as single values. It can be empty, so check before taking the first.
  std::vector<std::string> map_names;

  static constexpr auto Fields() {
    using R = mst_single_missions;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("area_type", &R::area_type),
        platform::Field("mst_area_id", &R::mst_area_id),
        platform::Field("name", &R::name),
        platform::Field("mission_no", &R::mission_no),
        platform::Field("need_amount", &R::need_amount),
        platform::Field("party_count", &R::party_count),
        platform::Field("need_character_id_1", &R::need_character_id_1),
        platform::Field("need_character_id_2", &R::need_character_id_2),
        platform::Field("fc", &R::fc),
        platform::Field("buddy_exp", &R::buddy_exp),
        platform::Field("player_exp", &R::player_exp),
        platform::Field("map_names", &R::map_names));
  }
};

struct mst_single_mission_rewards {
  int32_t id = 0;
  int32_t mst_single_mission_id = 0;
  int32_t reward_type = 0;
  // Unsigned and 64 bits wide, as in the event and story area rows. Storing it in an int32_t would
  // lose values above 2147483647.
  uint64_t mst_item_id = 0;
  int32_t amount = 0;
  int32_t weight = 0;
  int32_t mst_monster_id = 0;
  int32_t challenge_number = 0;

  static constexpr auto Fields() {
    using R = mst_single_mission_rewards;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_single_mission_id", &R::mst_single_mission_id),
        platform::Field("reward_type", &R::reward_type),
        platform::Field("mst_item_id", &R::mst_item_id),
        platform::Field("amount", &R::amount),
        platform::Field("weight", &R::weight),
        platform::Field("mst_monster_id", &R::mst_monster_id),
        platform::Field("challenge_number", &R::challenge_number));
  }
};

// Same columns as mst_scenes except for the parent id, yet a distinct type, so a scene of one kind
// cannot be passed where the other is expected.
struct mst_single_scenes {
  int32_t id = 0;
  int32_t mst_single_mission_id = 0;
  std::string name;
  int32_t scene_no = 0;
  int32_t monster_count = 0;

  static constexpr auto Fields() {
    using R = mst_single_scenes;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_single_mission_id", &R::mst_single_mission_id),
        platform::Field("name", &R::name),
        platform::Field("scene_no", &R::scene_no),
        platform::Field("monster_count", &R::monster_count));
  }
};

// Mirrors mst_scene_monsters column for column, with the single scene as parent and weight in the
// place of rate, so a template written for both cannot use one member name for that column.
struct mst_single_scene_monsters {
  int32_t id = 0;
  int32_t mst_single_scene_id = 0;
  int32_t mst_monster_id = 0;
  int32_t level = 0;
  int32_t weight = 0;
  int32_t role_status = 0;
  int32_t mst_monster_parameter_id = 0;
  int32_t mst_monster_skill_group_id = 0;

  static constexpr auto Fields() {
    using R = mst_single_scene_monsters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_single_scene_id", &R::mst_single_scene_id),
        platform::Field("mst_monster_id", &R::mst_monster_id),
        platform::Field("level", &R::level),
        platform::Field("weight", &R::weight),
        platform::Field("role_status", &R::role_status),
        platform::Field("mst_monster_parameter_id", &R::mst_monster_parameter_id),
        platform::Field("mst_monster_skill_group_id", &R::mst_monster_skill_group_id));
  }
};

struct mst_event_areas {
  int32_t id = 0;
  uint64_t mst_item_id = 0;
  std::string name;
  std::string begin_at;
  std::string end_at;
  // The four status fields are unsigned. In a comparison with an int32_t the signed side is
  // converted first, so -1 turns into 4294967295; cast on purpose when mixing signs.
  uint32_t open_month_status = 0;
  uint32_t open_day_status = 0;
  uint32_t open_week_status = 0;
  uint32_t open_hour_status = 0;

  static constexpr auto Fields() {
    using R = mst_event_areas;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_item_id", &R::mst_item_id),
        platform::Field("name", &R::name),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("open_month_status", &R::open_month_status),
        platform::Field("open_day_status", &R::open_day_status),
        platform::Field("open_week_status", &R::open_week_status),
        platform::Field("open_hour_status", &R::open_hour_status));
  }
};

// Names its area by mst_event_area_id and gives one item with an amount, so an area with three
// reward items needs three rows.
struct mst_event_area_rewards {
  int32_t id = 0;
  int32_t mst_event_area_id = 0;
  std::string name;
  int32_t point = 0;
  int32_t loop_point = 0;
  uint64_t mst_item_id = 0;
  int32_t amount = 0;

  static constexpr auto Fields() {
    using R = mst_event_area_rewards;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_event_area_id", &R::mst_event_area_id),
        platform::Field("name", &R::name),
        platform::Field("point", &R::point),
        platform::Field("loop_point", &R::loop_point),
        platform::Field("mst_item_id", &R::mst_item_id),
        platform::Field("amount", &R::amount));
  }
};

// Adds an event_point to a single mission without widening mst_single_missions. It has no id of
// its own; the mission id is what a look-up goes by.
struct mst_event_missions {
  int32_t mst_single_mission_id = 0;
  int32_t event_point = 0;

  static constexpr auto Fields() {
    using R = mst_event_missions;
    return std::make_tuple(
        platform::Field("mst_single_mission_id", &R::mst_single_mission_id),
        platform::Field("event_point", &R::event_point));
  }
};

struct mst_stories {
  int32_t id = 0;
  // The id identifies the story, while chapter and story_no place it; do not take one for the
  // other.
  int32_t chapter = 0;
  int32_t story_no = 0;
  std::string name;
  std::string begin_at;

  static constexpr auto Fields() {
    using R = mst_stories;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("chapter", &R::chapter),
        platform::Field("story_no", &R::story_no),
        platform::Field("name", &R::name),
        platform::Field("begin_at", &R::begin_at));
  }
};

// Links an area to a story by mst_story_id. The story row holds no list of its areas, so finding
// them means a pass over these rows.
struct mst_story_areas {
  int32_t id = 0;
  uint64_t mst_item_id = 0;
  int32_t mode = 0;
  int32_t mst_story_id = 0;

  static constexpr auto Fields() {
    using R = mst_story_areas;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_item_id", &R::mst_item_id),
        platform::Field("mode", &R::mode),
        platform::Field("mst_story_id", &R::mst_story_id));
  }
};

}  // namespace Master
