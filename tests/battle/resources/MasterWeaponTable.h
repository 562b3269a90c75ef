/*
 * Builds an in-memory table in which a weapon row refers to its group by id, so a lookup can go
 * from weapon to group to resource ids.
 */
#pragma once
// A weapon master table of one weapon in group 7, its three parts given as (form type, resource id).
#include <cstdint>
#include <memory>
#include <string>

#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"

namespace battle_test {

struct WeaponParts {
  int32_t shortForm;
  std::string shortId;
  int32_t longForm;
  std::string longId;
  int32_t shieldForm;
  std::string shieldId;
  // Comes last and has a default, so a braced initializer can stop after the shield id.
  int32_t defaultPart = 0;
};

inline std::shared_ptr<Master::Weapon> OneWeaponTable(int32_t weaponId, const WeaponParts& parts) {
  auto weapon = std::make_shared<Master::Weapon>();
  auto group = std::make_shared<Master::mst_weapon_groups>();
  group->id = 7;
  group->default_part_type = parts.defaultPart;
  group->short_form_type = parts.shortForm;
  group->resource_id1 = parts.shortId;
  group->long_form_type = parts.longForm;
  group->resource_id2 = parts.longId;
  group->shield_form_type = parts.shieldForm;
  group->resource_id3 = parts.shieldId;
  weapon->mst_weapon_groups.push_back(group);
  auto row = std::make_shared<Master::mst_weapons>();
  row->id = weaponId;
  // Must equal the group's id above, or the weapon would have no group to resolve to.
  row->mst_weapon_group_id = 7;
  weapon->mst_weapons.push_back(row);
  return weapon;
}

}  // namespace battle_test
