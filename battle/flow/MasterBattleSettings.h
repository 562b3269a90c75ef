/*
 * Declares the entry structs, their JSON conversions and the engine object that holds them. The
 * in-class initialisers double as the fallback for incomplete data, since from_json starts from a
 * default-constructed struct and overwrites what the entry names. DescribeFields hands the
 * object's members to a field visitor under their stored names. A new struct member therefore also
 * needs a line in its from_json and to_json.
 */
#pragma once
// The settings asset of a fixed battle (tutorial battles and the developer set-up scene): the
// party, the enemies and the field, without the server.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace Battle::MasterBattle {

// The numbers are written out so that reordering the names cannot change them.
enum class PlayerPosType : int32_t { Left = 0, Center = 1, Right = 2 };

struct PlayerInfo {
  GameDefine::GenderType gender = GameDefine::GenderType::Male;
  int32_t level = 1;
  int32_t grow_rank = 1;
};

struct CharacterInfo {
  int32_t mst_characters_id = 2;
  int32_t level = 1;
  int32_t grow_rank = 1;
};

struct WeaponInfo {
  bool player_equip = false;
  int32_t mst_weapons_id = 1;
  int32_t level = 1;
  int32_t passive_skill_level = 1;
  int32_t grow_level = 1;
};

struct BuddyInfo {
  bool support = false;
  int32_t mst_buddies_id = 1;
  int32_t level = 1;
  int32_t skillLevel = 1;
};

// An entry that leaves out wave_no reads as 1, and one that leaves out ignore_flg as false.
struct VorrakInfo {
  int32_t mst_monsters_id = 101;
  int32_t level = 1;
  int32_t wave_no = 1;
  bool ignore_flg = false;
};

// A name here is used when the entry lacks its key; an empty string that is present replaces it.
struct FieldInfo {
  std::string map_recipe_name = "Map_001_01_Town";
  std::string bgm_name = "vuq_bgm_battle_01";
  std::string boss_bgm_name = "vuq_bgm_boss_01";
};

// Missing members keep their defaults; a member of the wrong kind or out of range fails the
// entry, and with it the field it is in.
void from_json(const nlohmann::json& j, PlayerInfo& v);
// The conversions sit in the structs' own namespace because the JSON library finds them by
// argument-dependent lookup.
void from_json(const nlohmann::json& j, CharacterInfo& v);
void from_json(const nlohmann::json& j, WeaponInfo& v);
void from_json(const nlohmann::json& j, BuddyInfo& v);
void from_json(const nlohmann::json& j, VorrakInfo& v);
void from_json(const nlohmann::json& j, FieldInfo& v);
void to_json(nlohmann::json& j, const PlayerInfo& v);
void to_json(nlohmann::json& j, const CharacterInfo& v);
void to_json(nlohmann::json& j, const WeaponInfo& v);
void to_json(nlohmann::json& j, const BuddyInfo& v);
void to_json(nlohmann::json& j, const VorrakInfo& v);
void to_json(nlohmann::json& j, const FieldInfo& v);

}  // namespace Battle::MasterBattle

namespace Battle {

class MasterBattleSettings : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Battle.MasterBattleSettings";

  std::string _DESCRIPTION;
  engine::Color _COLOR = engine::Color::white;
  MasterBattle::PlayerPosType _PLAYER_POS_TYPE = MasterBattle::PlayerPosType::Left;
  // This list and the four after it start with one default entry, not empty, so a new settings
  // object already holds one of each kind.
  std::vector<MasterBattle::PlayerInfo> _PLAYER_INFO{MasterBattle::PlayerInfo{}};
  std::vector<MasterBattle::CharacterInfo> _CHARACTER_INFO{MasterBattle::CharacterInfo{}};
  std::vector<MasterBattle::WeaponInfo> _WEAPON_INFO{MasterBattle::WeaponInfo{}};
  std::vector<MasterBattle::BuddyInfo> _BUDDY_INFO{MasterBattle::BuddyInfo{}};
  std::vector<MasterBattle::VorrakInfo> _VORRAK_INFO{MasterBattle::VorrakInfo{}};
  MasterBattle::FieldInfo _FIELD_INFO;

  // A member can be renamed freely, but a changed string no longer matches data stored under the
  // old one.
  static void DescribeFields(auto& f) {
    f.Field("_DESCRIPTION", &MasterBattleSettings::_DESCRIPTION);
    f.Field("_COLOR", &MasterBattleSettings::_COLOR);
    f.Field("_PLAYER_POS_TYPE", &MasterBattleSettings::_PLAYER_POS_TYPE);
    f.Field("_PLAYER_INFO", &MasterBattleSettings::_PLAYER_INFO);
    f.Field("_CHARACTER_INFO", &MasterBattleSettings::_CHARACTER_INFO);
    f.Field("_WEAPON_INFO", &MasterBattleSettings::_WEAPON_INFO);
    f.Field("_BUDDY_INFO", &MasterBattleSettings::_BUDDY_INFO);
    f.Field("_VORRAK_INFO", &MasterBattleSettings::_VORRAK_INFO);
    f.Field("_FIELD_INFO", &MasterBattleSettings::_FIELD_INFO);
  }
};

}  // namespace Battle
