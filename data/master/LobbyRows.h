/*
 * Gives each table row a plain struct and a static Fields() that returns a tuple pairing column
 * names with pointers to the members that hold them. Generic code can walk that tuple at compile
 * time and reach the members of a row it knows only as a template argument, so no struct needs
 * parsing code of its own. The structs keep no links, checks or shared state: a reference to
 * another row is a bare number, and a begin or end bound is text. A member left out of Fields()
 * still compiles, but code that walks the tuple does not see it.
 */
#pragma once
// Rows of items, rewards, login bonuses, achievements, scenarios, base camp, lottery staging and voices.
// Fields stand in stored order (data/master/FORMAT.md) with the server's names and widths.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/Fields.h"

namespace Master {

// Every member has a default, so a fresh row is fully defined before anything is read into it: id
// is 0 and the flag is false.
struct mst_login_bonuses {
  int32_t id = 0;
  bool time_show_flg = false;

  // Being static, the column list can be had from the type alone; a row is needed only when a
  // member pointer is applied to it. The return type is deduced because it changes with the number
  // and types of the columns.
  static constexpr auto Fields() {
    using R = mst_login_bonuses;
    // The text is the stored name and the pointer is the C++ member. The compiler does not compare
    // the two, so renaming a member leaves the stored name as it was, and pairing a name with the
    // wrong member still builds.
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("time_show_flg", &R::time_show_flg));
  }
};

struct mst_login_bonus_images {
  int32_t id = 0;
  std::string file_name;
  int32_t type = 0;
  // The row does not fix how many numbers this list has, and it starts with none, so check its
  // size before indexing.
  std::vector<int32_t> color;

  static constexpr auto Fields() {
    using R = mst_login_bonus_images;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("file_name", &R::file_name),
        platform::Field("type", &R::type),
        platform::Field("color", &R::color));
  }
};

// A reward points to its bonus by number, in the same width as mst_login_bonuses::id. Nothing in
// the struct makes the pair of bonus and day unique, so a search by that pair must allow for none,
// one or several rows.
struct mst_login_bonus_rewards {
  int32_t id = 0;
  int32_t mst_login_bonus_id = 0;
  int32_t day = 0;
  int32_t item_type = 0;
  int32_t each_id = 0;
  int32_t amount = 0;

  static constexpr auto Fields() {
    using R = mst_login_bonus_rewards;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_login_bonus_id", &R::mst_login_bonus_id),
        platform::Field("day", &R::day),
        platform::Field("item_type", &R::item_type),
        platform::Field("each_id", &R::each_id),
        platform::Field("amount", &R::amount));
  }
};

struct mst_achievement_conditions {
  int32_t id = 0;
  std::string name;
  int32_t condition_type = 0;
  // Unsigned, unlike the other numbers in this row. A value such as 3000000000 fits here but not
  // in an int32_t, so keep the type when copying or comparing it.
  uint32_t condition_value = 0;

  static constexpr auto Fields() {
    using R = mst_achievement_conditions;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name),
        platform::Field("condition_type", &R::condition_type),
        platform::Field("condition_value", &R::condition_value));
  }
};

struct mst_achievement_groups {
  int32_t id = 0;
  std::string name;
  // Both bounds stay as text. The struct neither parses them nor checks that the beginning comes
  // before the end, so code that compares them with a clock has to convert them first.
  std::string begin_at;
  std::string end_at;
  bool daily_flg = false;

  static constexpr auto Fields() {
    using R = mst_achievement_groups;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("name", &R::name),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("daily_flg", &R::daily_flg));
  }
};

struct mst_achievements {
  int32_t id = 0;
  int32_t mst_achievement_group_id = 0;
  std::string name;
  int32_t mst_achievement_condition_id = 0;
  int32_t need_number = 0;
  int32_t item_type = 0;
  int32_t each_id = 0;
  int32_t amount = 0;
  // Names another row by number, so a chain of achievements is followed by repeated lookups and
  // not through pointers. The default of 0 cannot be told apart from a stored 0.
  int32_t parent_achievement_id = 0;
  int32_t scene_id = 0;
  int32_t scene_sub_id = 0;

  // Ten of the eleven columns are int32_t, so exchanging two entries, say item_type and each_id,
  // still builds. A reader that goes by position would then put each value into the other's
  // member.
  static constexpr auto Fields() {
    using R = mst_achievements;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("mst_achievement_group_id", &R::mst_achievement_group_id),
        platform::Field("name", &R::name),
        platform::Field("mst_achievement_condition_id", &R::mst_achievement_condition_id),
        platform::Field("need_number", &R::need_number),
        platform::Field("item_type", &R::item_type),
        platform::Field("each_id", &R::each_id),
        platform::Field("amount", &R::amount),
        platform::Field("parent_achievement_id", &R::parent_achievement_id),
        platform::Field("scene_id", &R::scene_id),
        platform::Field("scene_sub_id", &R::scene_sub_id));
  }
};

// The columns from icon_id to rarity stand in the same order as in mst_item_materials and
// mst_item_locals; effect_type_id is added after them.
struct mst_item_boosts {
  int32_t id = 0;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;
  int32_t rarity = 0;
  int32_t effect_type_id = 0;

  static constexpr auto Fields() {
    using R = mst_item_boosts;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("rarity", &R::rarity),
        platform::Field("effect_type_id", &R::effect_type_id));
  }
};

// Rarity is the second column here, not one that follows sort_no as in the other item tables. A
// row stored as 7, 5, 120, 2, 3, 40 means rarity 5 and icon_id 120; with the column order of
// mst_item_materials the same numbers would give icon_id 5 and tab_id 120.
struct mst_item_grows {
  int32_t id = 0;
  int32_t rarity = 0;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;

  static constexpr auto Fields() {
    using R = mst_item_grows;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("rarity", &R::rarity),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no));
  }
};

struct mst_item_materials {
  int32_t id = 0;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;
  int32_t rarity = 0;

  static constexpr auto Fields() {
    using R = mst_item_materials;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("rarity", &R::rarity));
  }
};

// The two text bounds stand between id and the display columns, which makes icon_id the fourth
// column here but the second in mst_item_materials.
struct mst_item_medals {
  int32_t id = 0;
  std::string begin_at;
  std::string end_at;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;
  int32_t rarity = 0;

  static constexpr auto Fields() {
    using R = mst_item_medals;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("rarity", &R::rarity));
  }
};

// Has the same eight columns as mst_item_medals but is a type of its own, so templates and
// overloads can tell the two tables apart. A column added to one does not reach the other.
struct mst_item_tickets {
  int32_t id = 0;
  std::string begin_at;
  std::string end_at;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;
  int32_t rarity = 0;

  static constexpr auto Fields() {
    using R = mst_item_tickets;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("rarity", &R::rarity));
  }
};

// Nothing in the types keeps ids distinct across the item tables: a row here and one in
// mst_item_materials may both have id 12, so an id identifies an item only together with its
// table.
struct mst_item_locals {
  int32_t id = 0;
  int32_t icon_id = 0;
  int32_t tab_id = 0;
  int32_t category_id = 0;
  int32_t sort_no = 0;
  int32_t rarity = 0;

  static constexpr auto Fields() {
    using R = mst_item_locals;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("icon_id", &R::icon_id),
        platform::Field("tab_id", &R::tab_id),
        platform::Field("category_id", &R::category_id),
        platform::Field("sort_no", &R::sort_no),
        platform::Field("rarity", &R::rarity));
  }
};

struct mst_scenario {
  int32_t id = 0;
  std::string file_name;
  int32_t call_scene = 0;
  int32_t option_id = 0;

  static constexpr auto Fields() {
    using R = mst_scenario;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("file_name", &R::file_name),
        platform::Field("call_scene", &R::call_scene),
        platform::Field("option_id", &R::option_id));
  }
};

struct mst_scenario_chara {
  int32_t id = 0;
  std::string chara_name;
  int32_t face_id = 0;
  std::string file_path;

  static constexpr auto Fields() {
    using R = mst_scenario_chara;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("chara_name", &R::chara_name),
        platform::Field("face_id", &R::face_id),
        platform::Field("file_path", &R::file_path));
  }
};

struct mst_scenario_replace {
  int32_t id = 0;
  // Both ends of the replacement are text, unlike the from and to of mst_unicode_whitelist, which
  // are numbers.
  std::string from;
  std::string to;
  int32_t special_id = 0;

  static constexpr auto Fields() {
    using R = mst_scenario_replace;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("from", &R::from),
        platform::Field("to", &R::to),
        platform::Field("special_id", &R::special_id));
  }
};

struct mst_scenario_emote {
  int32_t id = 0;
  std::string emote_name;
  std::string file_path;
  // The counts and the speed are whole numbers. Dividing one by another drops the fraction, 7 / 2
  // giving 3, so convert to float first where the fraction matters.
  int32_t animation_num = 0;
  int32_t animation_speed = 0;
  int32_t loop_num = 0;
  int32_t loop_type_id = 0;

  static constexpr auto Fields() {
    using R = mst_scenario_emote;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("emote_name", &R::emote_name),
        platform::Field("file_path", &R::file_path),
        platform::Field("animation_num", &R::animation_num),
        platform::Field("animation_speed", &R::animation_speed),
        platform::Field("loop_num", &R::loop_num),
        platform::Field("loop_type_id", &R::loop_type_id));
  }
};

struct mst_scenario_ui_group {
  int32_t id = 0;
  // The group is given as text in the row itself and not as a number, so gathering the rows of one
  // group means comparing strings.
  std::string group_name;
  int32_t kind_id = 0;
  std::string file_name;

  static constexpr auto Fields() {
    using R = mst_scenario_ui_group;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("group_name", &R::group_name),
        platform::Field("kind_id", &R::kind_id),
        platform::Field("file_name", &R::file_name));
  }
};

struct mst_talk_events {
  int32_t id = 0;
  int32_t trigger_id = 0;
  // The struct does not enforce that min is at most max. Code that passes the pair to std::clamp
  // must make sure of it first, since std::clamp requires ordered bounds.
  int32_t min = 0;
  int32_t max = 0;
  // Three separate int32_t columns and not a list, so choosing one by a rarity known only at run
  // time takes a branch or a table of member pointers.
  int32_t rarity_3 = 0;
  int32_t rarity_4 = 0;
  int32_t rarity_5 = 0;
  std::string begin_at;
  std::string end_at;
  int32_t time_table = 0;
  int32_t week = 0;
  int32_t priority = 0;
  bool screen_lock = false;

  static constexpr auto Fields() {
    using R = mst_talk_events;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("trigger_id", &R::trigger_id),
        platform::Field("min", &R::min),
        platform::Field("max", &R::max),
        platform::Field("rarity_3", &R::rarity_3),
        platform::Field("rarity_4", &R::rarity_4),
        platform::Field("rarity_5", &R::rarity_5),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("time_table", &R::time_table),
        platform::Field("week", &R::week),
        platform::Field("priority", &R::priority),
        platform::Field("screen_lock", &R::screen_lock));
  }
};

struct mst_talk_event_characters {
  int32_t id = 0;
  // Has the width of mst_talk_events::id. Several rows may carry the same event_id, so a lookup by
  // it must not assume a single result.
  int32_t event_id = 0;
  std::string text;
  std::string voice;
  int32_t motion_id = 0;
  int32_t facial = 0;

  static constexpr auto Fields() {
    using R = mst_talk_event_characters;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("event_id", &R::event_id),
        platform::Field("text", &R::text),
        platform::Field("voice", &R::voice),
        platform::Field("motion_id", &R::motion_id),
        platform::Field("facial", &R::facial));
  }
};

struct mst_base_background {
  int32_t id = 0;
  std::string begin_at;
  std::string end_at;

  static constexpr auto Fields() {
    using R = mst_base_background;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at));
  }
};

struct mst_interrupt_description {
  int32_t id = 0;
  int32_t display_id = 0;
  // The struct does not say whether a larger or a smaller number goes first, nor does it rule out
  // ties, so a sort needs a second key, such as id, for a fixed order.
  int32_t priority = 0;
  std::string begin_at;
  std::string end_at;
  int32_t display_type = 0;
  int32_t detail_id = 0;

  static constexpr auto Fields() {
    using R = mst_interrupt_description;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("display_id", &R::display_id),
        platform::Field("priority", &R::priority),
        platform::Field("begin_at", &R::begin_at),
        platform::Field("end_at", &R::end_at),
        platform::Field("display_type", &R::display_type),
        platform::Field("detail_id", &R::detail_id));
  }
};

// The item is named by item_type and item_id here, while the reward and achievement rows use
// item_type and each_id. Generic code that looks for a column by name has to know both spellings.
struct mst_lottery_hotimage {
  int32_t id = 0;
  int32_t event_id = 0;
  int32_t item_type = 0;
  int32_t item_id = 0;
  std::string file_name;

  static constexpr auto Fields() {
    using R = mst_lottery_hotimage;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("event_id", &R::event_id),
        platform::Field("item_type", &R::item_type),
        platform::Field("item_id", &R::item_id),
        platform::Field("file_name", &R::file_name));
  }
};

struct mst_lottery_character_position {
  int32_t id = 0;
  int32_t motion_id = 0;
  float camera_pos_x = 0.0f;
  float camera_pos_y = 0.0f;
  float camera_pos_z = 0.0f;
  // Starts at 0 like the positions, but a perspective camera cannot work with a zero angle, so the
  // row has to be filled before a camera takes this value.
  float field_of_view = 0.0f;
  float chara_pos_x = 0.0f;
  float chara_pos_y = 0.0f;
  float chara_pos_z = 0.0f;
  float chara_rotation_y = 0.0f;

  static constexpr auto Fields() {
    using R = mst_lottery_character_position;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("motion_id", &R::motion_id),
        platform::Field("camera_pos_x", &R::camera_pos_x),
        platform::Field("camera_pos_y", &R::camera_pos_y),
        platform::Field("camera_pos_z", &R::camera_pos_z),
        platform::Field("field_of_view", &R::field_of_view),
        platform::Field("chara_pos_x", &R::chara_pos_x),
        platform::Field("chara_pos_y", &R::chara_pos_y),
        platform::Field("chara_pos_z", &R::chara_pos_z),
        platform::Field("chara_rotation_y", &R::chara_rotation_y));
  }
};

struct mst_lottery_divider_position {
  int32_t id = 0;
  // Whole numbers, whereas mst_lottery_character_position keeps its positions as float; code that
  // handles both needs a conversion.
  int32_t pos_x = 0;
  int32_t pos_y = 0;
  int32_t animation_type = 0;

  static constexpr auto Fields() {
    using R = mst_lottery_divider_position;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("pos_x", &R::pos_x),
        platform::Field("pos_y", &R::pos_y),
        platform::Field("animation_type", &R::animation_type));
  }
};

// There is no id column: form_type comes first, so a template that uses R::id does not compile for
// this row. Of the camera's position only z is held.
struct mst_lottery_weapon_position {
  int32_t form_type = 0;
  float camera_pos_z = 0.0f;
  float field_of_view = 0.0f;
  float weapon_pos_x = 0.0f;
  float weapon_pos_y = 0.0f;
  float weapon_pos_z = 0.0f;
  float weapon_rota_x = 0.0f;
  float weapon_rota_y = 0.0f;
  // An int32_t although the other two rotations are float. A value of 12.5 can be held in
  // weapon_rota_x but would become 12 when converted to this member, and code that walks the
  // columns must handle the change of type at the last one.
  int32_t weapon_rota_z = 0;

  static constexpr auto Fields() {
    using R = mst_lottery_weapon_position;
    return std::make_tuple(
        platform::Field("form_type", &R::form_type),
        platform::Field("camera_pos_z", &R::camera_pos_z),
        platform::Field("field_of_view", &R::field_of_view),
        platform::Field("weapon_pos_x", &R::weapon_pos_x),
        platform::Field("weapon_pos_y", &R::weapon_pos_y),
        platform::Field("weapon_pos_z", &R::weapon_pos_z),
        platform::Field("weapon_rota_x", &R::weapon_rota_x),
        platform::Field("weapon_rota_y", &R::weapon_rota_y),
        platform::Field("weapon_rota_z", &R::weapon_rota_z));
  }
};

// A row is a pair of bounds without an id. The struct does not check that from is at most to, and
// it leaves it to the user of the row whether to itself is included.
struct mst_unicode_whitelist {
  uint32_t from = 0;
  uint32_t to = 0;

  static constexpr auto Fields() {
    using R = mst_unicode_whitelist;
    return std::make_tuple(
        platform::Field("from", &R::from),
        platform::Field("to", &R::to));
  }
};

struct mst_unicode_blacklist {
  // Holds a single code where mst_unicode_whitelist holds two bounds. Unicode code points go up to
  // 0x10FFFF, which needs more than 16 bits, so do not narrow this to a 16-bit character type.
  uint32_t code = 0;

  static constexpr auto Fields() {
    using R = mst_unicode_blacklist;
    // With one column the result is still a tuple, of size one, so code that walks columns needs
    // no special case for this row.
    return std::make_tuple(
        platform::Field("code", &R::code));
  }
};

struct mst_database_character_voice {
  int32_t id = 0;
  int32_t person_id = 0;
  // A list of text despite its name, so an entry such as "007" keeps its leading zeros; turning it
  // into a number would lose them. The list starts out empty, and its length may differ from row
  // to row.
  std::vector<std::string> voice_number;

  static constexpr auto Fields() {
    using R = mst_database_character_voice;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("person_id", &R::person_id),
        platform::Field("voice_number", &R::voice_number));
  }
};

// Repeats the columns of mst_database_character_voice as a separate type, so rows of the two
// tables cannot be mixed up by assignment.
struct mst_database_divider_voice {
  int32_t id = 0;
  int32_t person_id = 0;
  std::vector<std::string> voice_number;

  static constexpr auto Fields() {
    using R = mst_database_divider_voice;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("person_id", &R::person_id),
        platform::Field("voice_number", &R::voice_number));
  }
};

struct mst_items {
  // Both numbers are 64 bits wide, while each_id in the reward and achievement rows is 32. Widen
  // the smaller side when matching them, because narrowing this one could make two different ids
  // look equal.
  int64_t id = 0;
  int64_t each_id = 0;
  // Text here, but an int32_t in mst_login_bonus_rewards, mst_achievements and
  // mst_lottery_hotimage, so the two forms cannot be compared without a mapping between them.
  std::string item_type;
  std::string name;

  static constexpr auto Fields() {
    using R = mst_items;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("each_id", &R::each_id),
        platform::Field("item_type", &R::item_type),
        platform::Field("name", &R::name));
  }
};

// The third row type with these same three columns. A change to the voice layout that is meant for
// all of them has to be made in each struct and in each Fields().
struct mst_database_voice {
  int32_t id = 0;
  int32_t person_id = 0;
  std::vector<std::string> voice_number;

  static constexpr auto Fields() {
    using R = mst_database_voice;
    return std::make_tuple(
        platform::Field("id", &R::id),
        platform::Field("person_id", &R::person_id),
        platform::Field("voice_number", &R::voice_number));
  }
};

}  // namespace Master
