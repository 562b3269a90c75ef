/*
 * Converts the entries of a fixed battle's settings between JSON and their structs, and registers
 * the settings type. Each from_json first resets its target to the defaults, then checks that the
 * entry is an object and reads the keys that are present, so a reused struct keeps nothing from an
 * earlier read. The to_json functions write every member under the same keys, which keeps both
 * directions in step.
 */
#include "battle/flow/MasterBattleSettings.h"

#include "engine/JsonNumbers.h"
#include "engine/SceneObject.h"
#include "engine/math/MathJson.h"

namespace Battle::MasterBattle {

namespace {

// Needed because contains() is simply false on a non-object: without this check a number or an
// array would pass as an entry with all defaults. It returns its argument so that it can wrap the
// first read.
const nlohmann::json& Object(const nlohmann::json& j) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "entry is not an object", &j);
  return j;
}

// An absent key leaves out untouched, so the default set by the caller stands. T may also be an
// enum, as with gender.
template <class T>
void Int(const nlohmann::json& j, const char* key, T& out) {
  if (j.contains(key)) out = engine::JsonInteger<T>(j.at(key));
}

// A key present with null does not count as absent: get throws on it, as on other non-boolean
// values.
void Bool(const nlohmann::json& j, const char* key, bool& out) {
  if (j.contains(key)) out = j.at(key).get<bool>();
}

void Text(const nlohmann::json& j, const char* key, std::string& out) {
  if (j.contains(key)) out = j.at(key).get<std::string>();
}

}  // namespace

// An entry holding only level 5 yields level 5, grow_rank 1 and gender Male.
void from_json(const nlohmann::json& j, PlayerInfo& v) {
  v = PlayerInfo{};
  Int(Object(j), "gender", v.gender);
  Int(j, "level", v.level);
  Int(j, "grow_rank", v.grow_rank);
}

void from_json(const nlohmann::json& j, CharacterInfo& v) {
  v = CharacterInfo{};
  Int(Object(j), "mst_characters_id", v.mst_characters_id);
  Int(j, "level", v.level);
  Int(j, "grow_rank", v.grow_rank);
}

void from_json(const nlohmann::json& j, WeaponInfo& v) {
  v = WeaponInfo{};
  Bool(Object(j), "player_equip", v.player_equip);
  Int(j, "mst_weapons_id", v.mst_weapons_id);
  Int(j, "level", v.level);
  Int(j, "passive_skill_level", v.passive_skill_level);
  Int(j, "grow_level", v.grow_level);
}

void from_json(const nlohmann::json& j, BuddyInfo& v) {
  v = BuddyInfo{};
  Bool(Object(j), "support", v.support);
  Int(j, "mst_buddies_id", v.mst_buddies_id);
  Int(j, "level", v.level);
  // This key is in camel case, unlike its neighbours; to_json has to spell it the same way.
  Int(j, "skillLevel", v.skillLevel);
}

void from_json(const nlohmann::json& j, VorrakInfo& v) {
  v = VorrakInfo{};
  Int(Object(j), "mst_monsters_id", v.mst_monsters_id);
  Int(j, "level", v.level);
  Int(j, "wave_no", v.wave_no);
  Bool(j, "ignore_flg", v.ignore_flg);
}

void from_json(const nlohmann::json& j, FieldInfo& v) {
  v = FieldInfo{};
  Text(Object(j), "map_recipe_name", v.map_recipe_name);
  Text(j, "bgm_name", v.bgm_name);
  Text(j, "boss_bgm_name", v.boss_bgm_name);
}

void to_json(nlohmann::json& j, const PlayerInfo& v) {
  j = {{"gender", static_cast<int32_t>(v.gender)}, {"level", v.level}, {"grow_rank", v.grow_rank}};
}
void to_json(nlohmann::json& j, const CharacterInfo& v) {
  j = {{"mst_characters_id", v.mst_characters_id}, {"level", v.level}, {"grow_rank", v.grow_rank}};
}
void to_json(nlohmann::json& j, const WeaponInfo& v) {
  j = {{"player_equip", v.player_equip}, {"mst_weapons_id", v.mst_weapons_id}, {"level", v.level},
       {"passive_skill_level", v.passive_skill_level}, {"grow_level", v.grow_level}};
}
void to_json(nlohmann::json& j, const BuddyInfo& v) {
  j = {{"support", v.support}, {"mst_buddies_id", v.mst_buddies_id}, {"level", v.level}, {"skillLevel", v.skillLevel}};
}
void to_json(nlohmann::json& j, const VorrakInfo& v) {
  j = {{"mst_monsters_id", v.mst_monsters_id}, {"level", v.level}, {"wave_no", v.wave_no}, {"ignore_flg", v.ignore_flg}};
}
void to_json(nlohmann::json& j, const FieldInfo& v) {
  j = {{"map_recipe_name", v.map_recipe_name}, {"bgm_name", v.bgm_name}, {"boss_bgm_name", v.boss_bgm_name}};
}

}  // namespace Battle::MasterBattle

namespace Battle {

ENGINE_REGISTER_TYPE(MasterBattleSettings);

}  // namespace Battle
