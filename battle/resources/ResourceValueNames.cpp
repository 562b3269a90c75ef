/*
 * Turns battle enum values into the words used in asset names. Weapon kinds, elements and genders
 * are looked up in the skill code's name tables, while skill types and weapon forms are spelled
 * out in switches here. Both ways end in the decimal number when no name fits.
 */
#include "battle/resources/ResourceValueNames.h"

#include "battle/skill/EnumNames.h"

namespace Battle::ResourceValueNames {

namespace {

template <class E>
std::string FromTable(E value) {
  // The scan stops at the first entry with the value, so where two names share one value the
  // earlier name is written.
  for (const auto& [name, v] : Skill::EnumNames<E>::values)
    if (v == value) return std::string(name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace

std::string Of(GameDefine::SoulbrandType value) { return FromTable(value); }
std::string Of(GameDefine::ElementType value) { return FromTable(value); }
std::string Of(GameDefine::GenderType value) { return FromTable(value); }

std::string Of(SkillType value) {
  switch (value) {
    case SkillType::Any: return "Any";
    case SkillType::Ability: return "Ability";
    case SkillType::Burst: return "Burst";
    case SkillType::Character: return "Character";
    case SkillType::Divider: return "Divider";
    case SkillType::Enemy: return "Enemy";
    case SkillType::Weapon: return "Weapon";
  }
  return std::to_string(static_cast<int32_t>(value));
}

std::string Of(WeaponForm value) {
  switch (value) {
    case WeaponForm::Long: return "Long";
    case WeaponForm::Short: return "Short";
    case WeaponForm::Guard: return "Guard";
    case WeaponForm::Eat: return "Eat";
    case WeaponForm::Free: return "Free";
    case WeaponForm::Divider: return "Divider";
    // Listed without a word, so it leaves the switch and is written as its number, as a value
    // outside the enum is.
    case WeaponForm::_Length: break;
  }
  return std::to_string(static_cast<int32_t>(value));
}

std::string WeaponKindWord(const WeaponData& weaponShort) {
  // Tested before the general lookup, so the terminator's own name or number never ends up as a
  // kind word.
  if (weaponShort.type == GameDefine::SoulbrandType::_Terminator) return Of(GameDefine::SoulbrandType::Long);
  return Of(weaponShort.type);
}

}  // namespace Battle::ResourceValueNames
