#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One owned weapon.
class EntityUserWeapon : public WireModel<EntityUserWeapon> {
 public:
  std::string id;  // the key of owned weapons
  std::string user_id;
  std::int32_t mst_weapon_id = 0;
  std::int32_t level = 0;
  std::int32_t level_limit = 0;
  std::int32_t exp = 0;
  std::int32_t exp_limit = 0;
  std::int32_t level_up_material_exp = 0;
  std::int32_t sell_fc = 0;
  std::int32_t passive_skill_level = 0;
  std::int32_t grow_level = 0;
  std::int32_t grow_level_limit = 0;
  std::int32_t vitality = 0;  // hundredths
  std::int32_t attack = 0;  // hundredths
  std::int32_t defense = 0;  // hundredths
  bool locked_flg = false;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUserWeapon::id),
        platform::Field("user_id", &EntityUserWeapon::user_id),
        platform::Field("mst_weapon_id", &EntityUserWeapon::mst_weapon_id),
        platform::Field("level", &EntityUserWeapon::level),
        platform::Field("level_limit", &EntityUserWeapon::level_limit),
        platform::Field("exp", &EntityUserWeapon::exp),
        platform::Field("exp_limit", &EntityUserWeapon::exp_limit),
        platform::Field("level_up_material_exp", &EntityUserWeapon::level_up_material_exp),
        platform::Field("sell_fc", &EntityUserWeapon::sell_fc),
        platform::Field("passive_skill_level", &EntityUserWeapon::passive_skill_level),
        platform::Field("grow_level", &EntityUserWeapon::grow_level),
        platform::Field("grow_level_limit", &EntityUserWeapon::grow_level_limit),
        platform::Field("vitality", &EntityUserWeapon::vitality),
        platform::Field("attack", &EntityUserWeapon::attack),
        platform::Field("defense", &EntityUserWeapon::defense),
        platform::Field("locked_flg", &EntityUserWeapon::locked_flg),
        platform::Field("created_at", &EntityUserWeapon::created_at),
        platform::Field("updated_at", &EntityUserWeapon::updated_at));
  }

  // Into the player state while caching is on; then the group id of its master row, when the
  // weapon master table is loaded and has it.
  void OnAfterRead() {
    RefreshPlayerState();
    if (const auto& lookup = Services::NetServices::WeaponGroup()) {
      if (auto group = lookup(mst_weapon_id)) groupId_ = *group;
    }
  }

  // The weapon master row's group id, kept when the weapon was read; not on the wire.
  std::optional<std::int32_t> GroupId() const { return groupId_; }
  void SetGroupId(std::optional<std::int32_t> group) { groupId_ = group; }

 private:
  std::optional<std::int32_t> groupId_;
};

}  // namespace Ostrel::Network::Models
