/*
 * Builds the battle's small weapon record, either from a weapon master row or from an element
 * alone.
 */
#include "data/battle/WeaponData.h"

#include "data/master/CharacterRows.h"

namespace Battle {

WeaponData WeaponData::FromMaster(const Master::mst_weapons& weapon) {
  WeaponData data;
  // These getters read through the row's weapon group; without a group they give 0 and an empty
  // string.
  data.type = static_cast<GameDefine::SoulbrandType>(weapon.short_form_type());
  data.elementType = static_cast<GameDefine::ElementType>(weapon.element_type());
  data.resourceId = weapon.resource_id1();
  return data;
}

WeaponData WeaponData::EmptyWeapon(GameDefine::ElementType element) {
  WeaponData data;
  data.elementType = element;
  return data;
}

}  // namespace Battle
