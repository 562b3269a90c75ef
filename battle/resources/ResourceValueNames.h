#pragma once
// The value names that battle asset names are written with: weapon kinds, elements, skill
// types, weapon forms and genders. A value without a name is written as its number.
#include <string>

#include "app/GameDefine.h"
#include "data/battle/SkillData.h"
#include "data/battle/WeaponData.h"
#include "data/battle/WeaponForm.h"

namespace Battle::ResourceValueNames {

std::string Of(GameDefine::SoulbrandType value);
std::string Of(GameDefine::ElementType value);
std::string Of(GameDefine::GenderType value);
std::string Of(SkillType value);
std::string Of(WeaponForm value);

// The kind word of a short weapon: its kind, or "Long" for a slot without a weapon.
std::string WeaponKindWord(const WeaponData& weaponShort);

}  // namespace Battle::ResourceValueNames
