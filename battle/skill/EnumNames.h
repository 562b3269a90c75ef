/*
 * Pairs the spelling of enumerators with their values, so that generic conversion code can select
 * a table by enumeration type at compile time. The primary template is declared but not defined,
 * so asking for an enumeration without a specialisation fails to compile instead of failing later
 * on some text. Every specialisation offers the same two members, the alias E and the array
 * values, so code written against one works with the others. The arrays are constexpr and their
 * string_views refer to literals, so they need no set-up before use.
 */
#pragma once
// The value names of the enumerations that recipe texts name, for the text conversion.
#include <array>
#include <string_view>
#include <utility>

#include "app/GameDefine.h"
#include "data/battle/ActorParameterType.h"
#include "battle/actors/SpecialState.h"
#include "battle/actors/StatusAilments.h"
#include "battle/turn/TurnActionOrder.h"

namespace Battle::Skill {

// Specialise for each enumeration a recipe text may name.
template <class E>
struct EnumNames;

// Some names recur in other tables: DamageTaken is also a StatusAilments name, so a text has no
// meaning until its enumeration is known.
template <>
struct EnumNames<Battle::ActorParameterType> {
  using E = Battle::ActorParameterType;
  // The size is written by hand. A 65th row without raising it does not compile, while raising it
  // without adding a row compiles and leaves a last pair with an empty name and the enumeration
  // value zero. The spelling follows the enumerators, which are not uniform: Defense, but
  // ResistDownDefence.
  static constexpr std::array<std::pair<std::string_view, E>, 64> values{{
      {"Hp", E::Hp},
      {"Attack", E::Attack},
      {"Defense", E::Defense},
      {"CriticalPower", E::CriticalPower},
      {"CriticalProbability", E::CriticalProbability},
      {"ResistNone", E::ResistNone},
      {"ResistFire", E::ResistFire},
      {"ResistIce", E::ResistIce},
      {"ResistThunder", E::ResistThunder},
      {"ResistGod", E::ResistGod},
      {"ResistBadStatusAilments", E::ResistBadStatusAilments},
      {"ResistPoison", E::ResistPoison},
      {"ResistStun", E::ResistStun},
      {"ResistConfusion", E::ResistConfusion},
      {"ResistBlindness", E::ResistBlindness},
      {"ResistSeal", E::ResistSeal},
      {"ResistInterference", E::ResistInterference},
      {"ResistSleep", E::ResistSleep},
      {"ResistBrake", E::ResistBrake},
      {"ResistBurstSeal", E::ResistBurstSeal},
      {"ResistSpecialChargeBalk", E::ResistSpecialChargeBalk},
      {"ResistDebuff", E::ResistDebuff},
      {"ResistDebuffAndBadStatusAilments", E::ResistDebuffAndBadStatusAilments},
      {"HitRate", E::HitRate},
      {"Hate", E::Hate},
      {"SkillCharge", E::SkillCharge},
      {"BurstGauge", E::BurstGauge},
      {"DebuffSuccessOdds", E::DebuffSuccessOdds},
      {"BadStatusAilmentsSuccessOdds", E::BadStatusAilmentsSuccessOdds},
      {"DebuffsAndBadStatusAilmentsSuccessOdds", E::DebuffsAndBadStatusAilmentsSuccessOdds},
      {"ActivationGaugeUpRate", E::ActivationGaugeUpRate},
      {"AbilityFailOdds", E::AbilityFailOdds},
      {"HealRate", E::HealRate},
      {"HealUpperLimitRate", E::HealUpperLimitRate},
      {"DamageTaken", E::DamageTaken},
      {"SkillPower", E::SkillPower},
      {"ShortSkillPower", E::ShortSkillPower},
      {"LongSkillPower", E::LongSkillPower},
      {"Down", E::Down},
      {"BurstTime", E::BurstTime},
      {"BurstGaugeUpRate", E::BurstGaugeUpRate},
      {"StatusAilmentsRate", E::StatusAilmentsRate},
      {"StatusAilmentsDuration", E::StatusAilmentsDuration},
      {"Damage", E::Damage},
      {"AttackDamage", E::AttackDamage},
      {"ShortAttackDamage", E::ShortAttackDamage},
      {"LongAttackDamage", E::LongAttackDamage},
      {"SkillDamage", E::SkillDamage},
      {"ShortSkillDamage", E::ShortSkillDamage},
      {"LongSkillDamage", E::LongSkillDamage},
      {"CriticalPowerTaken", E::CriticalPowerTaken},
      {"CriticalRateTaken", E::CriticalRateTaken},
      {"ReflectDamage", E::ReflectDamage},
      {"SpreadDamge", E::SpreadDamge},
      {"ResistDownAttack", E::ResistDownAttack},
      {"ResistDownDefence", E::ResistDownDefence},
      {"ResistDownCriticalPower", E::ResistDownCriticalPower},
      {"ResistDownCriticalRate", E::ResistDownCriticalRate},
      {"ResistDownResistFire", E::ResistDownResistFire},
      {"ResistDownResistIce", E::ResistDownResistIce},
      {"ResistDownResistThunder", E::ResistDownResistThunder},
      {"ResistDownResistGod", E::ResistDownResistGod},
      {"ResistDownResistNone", E::ResistDownResistNone},
      {"Any", E::Any},
  }};
};

// None and All are rows like the others, so a text can name them just as it names a single
// ailment.
template <>
struct EnumNames<Battle::StatusAilments> {
  using E = Battle::StatusAilments;
  // Nothing ties the row count to the enumeration: an enumerator added there still compiles
  // without a row here, and its name is then absent from the table.
  static constexpr std::array<std::pair<std::string_view, E>, 20> values{{
      {"None", E::None},
      {"Poison", E::Poison},
      {"Stun", E::Stun},
      {"Confusion", E::Confusion},
      {"Blindness", E::Blindness},
      {"Seal", E::Seal},
      {"Interference", E::Interference},
      {"Sleep", E::Sleep},
      {"Brake", E::Brake},
      {"BurstSeal", E::BurstSeal},
      {"Shield", E::Shield},
      {"Regenerate", E::Regenerate},
      {"Drain", E::Drain},
      {"DebuffDisable", E::DebuffDisable},
      {"BadStatusAilmentsDisable", E::BadStatusAilmentsDisable},
      {"DebuffAndBadStatusAilmentsDisable", E::DebuffAndBadStatusAilmentsDisable},
      {"HateUp", E::HateUp},
      {"HateDown", E::HateDown},
      {"DamageTaken", E::DamageTaken},
      {"All", E::All},
  }};
};

// The alias keeps the rows short and also types the pairs, so an enumerator of a different
// enumeration does not convert into a row by mistake.
template <>
struct EnumNames<Battle::SpecialState> {
  using E = Battle::SpecialState;
  static constexpr std::array<std::pair<std::string_view, E>, 3> values{{
      {"None", E::None},
      {"LongDown", E::LongDown},
      {"Activation", E::Activation},
  }};
};

// DamageDecayTable::Choose branches on this same enumeration, singling out BurstAction and the two
// link support values, so renaming one of those touches both places.
template <>
struct EnumNames<Battle::TurnActionOrder> {
  using E = Battle::TurnActionOrder;
  // Some names are prefixes of others, so a lookup has to compare whole names. A prefix test on
  // the text BeginTurnAction would stop at the BeginTurn row, which comes first.
  static constexpr std::array<std::pair<std::string_view, E>, 18> values{{
      {"EnemyBeforeAction", E::EnemyBeforeAction},
      {"BeginTurn", E::BeginTurn},
      {"BeginTurnAction", E::BeginTurnAction},
      {"BeginCharacterAction", E::BeginCharacterAction},
      {"AssistLinkSupportAction", E::AssistLinkSupportAction},
      {"AssistAbilityAction", E::AssistAbilityAction},
      {"AttackLinkSupportAction", E::AttackLinkSupportAction},
      {"CharacterAttackAction", E::CharacterAttackAction},
      {"BurstAction", E::BurstAction},
      {"EndCharacterAction", E::EndCharacterAction},
      {"BeginEnemyAction", E::BeginEnemyAction},
      {"EnemyAction", E::EnemyAction},
      {"EndEnemyAction", E::EndEnemyAction},
      {"EndTurnAction", E::EndTurnAction},
      {"AfterHealStepAction", E::AfterHealStepAction},
      {"AfterDamageStepAction", E::AfterDamageStepAction},
      {"BeginEndTurnAction", E::BeginEndTurnAction},
      {"EndTurn", E::EndTurn},
  }};
};

template <>
struct EnumNames<GameDefine::GenderType> {
  using E = GameDefine::GenderType;
  // Unknown is an ordinary row for the text Unknown; the table itself offers no fallback for a
  // text it does not list.
  static constexpr std::array<std::pair<std::string_view, E>, 3> values{{
      {"Unknown", E::Unknown},
      {"Male", E::Male},
      {"Female", E::Female},
  }};
};

template <>
struct EnumNames<GameDefine::PhysicsElementType> {
  using E = GameDefine::PhysicsElementType;
  // None here is a value of its own type, unrelated to the None of ElementType, StatusAilments or
  // SpecialState.
  static constexpr std::array<std::pair<std::string_view, E>, 4> values{{
      {"None", E::None},
      {"Slash", E::Slash},
      {"Penetration", E::Penetration},
      {"Crush", E::Crush},
  }};
};

// _Terminator has a row too, so code that walks this table to list the kinds meets it first and
// must skip it if it wants only the others.
template <>
struct EnumNames<GameDefine::SoulbrandType> {
  using E = GameDefine::SoulbrandType;
  // Each row carries its value, so row order is free for a lookup by name, and a row's index must
  // not be taken for the enumerator's number.
  static constexpr std::array<std::pair<std::string_view, E>, 19> values{{
      {"_Terminator", E::_Terminator},
      {"Short", E::Short},
      {"Long", E::Long},
      {"Buster", E::Buster},
      {"Hammer", E::Hammer},
      {"Spear", E::Spear},
      {"Scythe", E::Scythe},
      {"Scissors", E::Scissors},
      {"Drill", E::Drill},
      {"Sniper", E::Sniper},
      {"Assault", E::Assault},
      {"Blast", E::Blast},
      {"Shotgun", E::Shotgun},
      {"Bow", E::Bow},
      {"Cannon", E::Cannon},
      {"Buckler", E::Buckler},
      {"Shield", E::Shield},
      {"Tower", E::Tower},
      {"BowShield", E::BowShield},
  }};
};

template <>
struct EnumNames<GameDefine::ElementType> {
  using E = GameDefine::ElementType;
  static constexpr std::array<std::pair<std::string_view, E>, 6> values{{
      {"Invalid", E::Invalid},
      {"None", E::None},
      {"Fire", E::Fire},
      {"Ice", E::Ice},
      {"Thunder", E::Thunder},
      {"God", E::God},
  }};
};

}  // namespace Battle::Skill
