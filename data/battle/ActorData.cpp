/*
 * Derives an actor's sprite id and default weapon from its fields.
 */
#include "data/battle/ActorData.h"

namespace Battle {

int64_t ActorData::spriteId() const {
  // Any gender other than Male, Unknown included, gives 0.
  if (HasAnyFlag(type, ActorType::Character) && id == 1) return gender == GameDefine::GenderType::Male ? 1 : 0;
  return id;
}

const WeaponData& ActorData::defaultWeapon() const {
  switch (defaultForm) {
    case WeaponForm::Long: return weaponLong;
    case WeaponForm::Guard: return weaponShield;
    default: return weaponShort;
  }
}

}  // namespace Battle
