/*
 * Files a flat list of resonance effects into a tree of categories, conditions and effects, then
 * folds that tree into one multiplier whenever a rate is asked for. The constructor passes each
 * entry to AddEffect, which stores it with a predicate from MakeCondition. Those predicates keep a
 * pointer to the actor data and no result is cached, so a rate can change between two queries. The
 * damage rate getters go through GetRateForParameter, while the static lookups at the end use no
 * stored state.
 */
#include "battle/actors/ResonanceEffectContainer.h"

#include <algorithm>

#include "battle/actors/ISystemParameterLimits.h"

namespace Battle {

using GameDefine::ElementType;
using GameDefine::GenderType;
using GameDefine::PhysicsElementType;
using GameDefine::SoulbrandType;
using C = ResonanceEffectCondition;

ResonanceEffectContainer::ResonanceEffectContainer(const ActorData& data,
                                                   const std::vector<ResonanceEffectData>& resonanceEffects) {
  for (const auto& e : resonanceEffects)
    AddEffect(data, e.categoryType, e.effectCondition, e.targetParameter, e.effectValue);
}

// The returned predicate outlives this call, so the helpers capture the data pointer and the
// wanted value by copy; a reference to either local would dangle.
ResonanceEffectContainer::Condition ResonanceEffectContainer::MakeCondition(const ActorData& data,
                                                                            ResonanceEffectCondition c) {
  const ActorData* d = &data;
  auto physics = [d](PhysicsElementType t) -> Condition { return [d, t] { return d->physicsElementType == t; }; };
  auto element = [d](ElementType t) -> Condition { return [d, t] { return d->defaultWeapon().elementType == t; }; };
  auto gender = [d](GenderType t) -> Condition { return [d, t] { return d->gender == t; }; };
  auto deck = [d](int32_t p) -> Condition { return [d, p] { return d->deckPosition == p; }; };
  auto weapon = [d](SoulbrandType t) -> Condition { return [d, t] { return d->defaultWeapon().type == t; }; };
  switch (c) {
    case C::SlashType:
      return physics(PhysicsElementType::Slash);
    case C::PenetrationType:
      return physics(PhysicsElementType::Penetration);
    case C::CrushType:
      return physics(PhysicsElementType::Crush);
    case C::FireElement:
      return element(ElementType::Fire);
    case C::IceElement:
      return element(ElementType::Ice);
    case C::ThunderElement:
      return element(ElementType::Thunder);
    case C::GodElement:
      return element(ElementType::God);
    case C::NoneElement:
      return element(ElementType::None);
    case C::Player:
      return [d] { return d->personId == 1; };
    case C::NotPlayer:
      return [d] { return d->personId != 1; };
    // A position outside 0 to 2 meets none of these three conditions.
    case C::DeckLeft:
      return deck(0);
    case C::DeckCenter:
      return deck(1);
    case C::DeckRight:
      return deck(2);
    case C::Male:
      return gender(GenderType::Male);
    case C::Female:
      return gender(GenderType::Female);
    case C::GenderUnknown:
      return gender(GenderType::Unknown);
    case C::WeaponShort:
      return weapon(SoulbrandType::Short);
    case C::WeaponLong:
      return weapon(SoulbrandType::Long);
    case C::WeaponBuster:
      return weapon(SoulbrandType::Buster);
    case C::WeaponHammer:
      return weapon(SoulbrandType::Hammer);
    case C::WeaponSpear:
      return weapon(SoulbrandType::Spear);
    case C::WeaponScythe:
      return weapon(SoulbrandType::Scythe);
    case C::WeaponScissors:
      return weapon(SoulbrandType::Scissors);
    case C::WeaponDrill:
      return weapon(SoulbrandType::Drill);
    case C::WeaponSniper:
      return weapon(SoulbrandType::Sniper);
    case C::WeaponAssault:
      return weapon(SoulbrandType::Assault);
    case C::WeaponBlast:
      return weapon(SoulbrandType::Blast);
    case C::WeaponShotgun:
      return weapon(SoulbrandType::Shotgun);
    case C::WeaponBow:
      return weapon(SoulbrandType::Bow);
    case C::WeaponCannon:
      return weapon(SoulbrandType::Cannon);
    default:
      // None and every value outside the list hold always.
      if (!alwaysTrue_) alwaysTrue_ = [] { return true; };
      // Handed out as a copy, so a stored effect never refers back to this member and stays usable
      // if the container is copied or moved.
      return alwaysTrue_;
  }
}

// Finds or appends the category, then the condition within it, by linear search. Equal effects are
// kept side by side: adding the same 0.1 twice counts as 0.2.
void ResonanceEffectContainer::AddEffect(const ActorData& data, VorrakCategoryType category,
                                         ResonanceEffectCondition effectCondition,
                                         ResonanceEffectTargetParameter targetParameter, float rate) {
  auto cat = std::find_if(effects_.begin(), effects_.end(), [&](const auto& e) { return e.first == category; });
  if (cat == effects_.end()) {
    effects_.emplace_back(category, ConditionEntries{});
    // The append may reallocate the vector and invalidate its iterators, so the position is taken
    // anew.
    cat = std::prev(effects_.end());
  }
  auto& conditions = cat->second;
  auto cond =
      std::find_if(conditions.begin(), conditions.end(), [&](const auto& e) { return e.first == effectCondition; });
  if (cond == conditions.end()) {
    conditions.emplace_back(effectCondition, std::vector<ResonanceEffect>{});
    cond = std::prev(conditions.end());
  }
  cond->second.push_back(ResonanceEffect{rate, MakeCondition(data, effectCondition), targetParameter});
}

float ResonanceEffectContainer::GetRateForParameter(ResonanceEffectTargetParameter target) const {
  // The limits only bound a category's product; most actors have no category, and the limit
  // lookup is a pure read of the system's table.
  if (effects_.empty()) return 1.0f;
  const ResonanceEffectParameterLimitData limits = GetResonanceEffectParameterUpRateLimit(target);
  // Limits are percentages while effect rates are fractions: an up limit of 30 gives 1.3, and a
  // down limit of -50 gives 0.5.
  const float low = 1.0f + limits.parameterDownLimit / 100.0f;
  const float high = 1.0f + limits.parameterUpLimit / 100.0f;
  float total = 1.0f;
  for (const auto& [category, conditions] : effects_) {
    float rate = 1.0f;
    for (const auto& [condition, list] : conditions) {
      // With no matching effect whose condition holds, the sum stays 0 and the factor is a neutral
      // 1.
      float local = 0.0f;
      for (const auto& effect : list) {
        if (effect.target == target && effect.condition()) local += effect.rate;
      }
      rate *= 1.0f + local;
    }
    // Rates 0.1 and 0.05 under one condition and 0.2 under another make 1.15 * 1.2 = 1.38, held to
    // 1.3 by an up limit of 30. The clamp comes before the product, so a second category at 1.1
    // still lifts the total to 1.43.
    total *= rate < low ? low : (rate > high ? high : rate);
  }
  return total;
}

float ResonanceEffectContainer::GetAttackPowerUpRate(const Info&) const {
  return GetRateForParameter(ResonanceEffectTargetParameter::DamageAttack);
}
float ResonanceEffectContainer::GetDefencePowerUpRate(const Info&) const {
  return GetRateForParameter(ResonanceEffectTargetParameter::DamageDefense);
}
// Does not look at the target's shield; the attack power calculation tests for one before it asks
// for this same rate.
float ResonanceEffectContainer::GetAttackPowerAgainstShieldUpRate(const Info&) const {
  return GetRateForParameter(ResonanceEffectTargetParameter::DamageAttackAgainstShield);
}

// None answers both for NoneElement and for conditions that concern no element, so the result
// cannot tell them apart.
ElementType ResonanceEffectContainer::GetElementType(ResonanceEffectCondition c) {
  switch (c) {
    case C::FireElement:
      return ElementType::Fire;
    case C::IceElement:
      return ElementType::Ice;
    case C::ThunderElement:
      return ElementType::Thunder;
    case C::GodElement:
      return ElementType::God;
    default:
      return ElementType::None;
  }
}

PhysicsElementType ResonanceEffectContainer::GetWeaponCategory(ResonanceEffectCondition c) {
  switch (c) {
    case C::SlashType:
      return PhysicsElementType::Slash;
    case C::PenetrationType:
      return PhysicsElementType::Penetration;
    case C::CrushType:
      return PhysicsElementType::Crush;
    default:
      return PhysicsElementType::None;
  }
}

}  // namespace Battle
