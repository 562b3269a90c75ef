/*
 * Plain data without checks: it stores what it is given, and its one method picks a weapon by
 * form.
 */
#pragma once
// The description of a battle actor; here the parameters master rows fill.
#include <cstdint>
#include <vector>

#include "app/GameDefine.h"
#include "battle/flow/ResonanceEffectData.h"
#include "battle/flow/WeaponData.h"

namespace Battle {

struct ActorData {
  // Fields left unset keep workable values: hp starts at 1000, attack, defense, the five element
  // resistances and hate at 100, and the remaining ones at 0. No range is enforced here, so
  // negative or very large values pass through unchanged.
  struct ParameterData {
    int32_t hp = 1000;
    int32_t attack = 100;
    int32_t defense = 100;
    float criticalPower = 0.0f;
    float criticalRate = 0.0f;
    int32_t resistFire = 100;
    int32_t resistIce = 100;
    int32_t resistThunder = 100;
    int32_t resistGod = 100;
    int32_t resistNone = 100;
    // From here on the resistances are fractional and start at 0, unlike the whole-number element
    // resistances above, which start at 100.
    float resistStatusAilments = 0.0f;
    float resistPoison = 0.0f;
    float resistStun = 0.0f;
    float resistConfusion = 0.0f;
    float resistBlindness = 0.0f;
    float resistSeal = 0.0f;
    float resistInterference = 0.0f;
    float resistSleep = 0.0f;
    float resistBrake = 0.0f;
    float resistBurstSeal = 0.0f;
    float resistSpecialChargeBalk = 0.0f;
    float resistDebuff = 0.0f;
    float resistDownAttack = 0.0f;
    float resistDownDefense = 0.0f;
    float resistDownCriticalPower = 0.0f;
    float resistDownCriticalRate = 0.0f;
    float resistDownResistFire = 0.0f;
    float resistDownResistIce = 0.0f;
    float resistDownResistThunder = 0.0f;
    float resistDownResistGod = 0.0f;
    float resistDownResistNone = 0.0f;
    // Kept apart from resistDebuff and resistStatusAilments; nothing in this struct adds them
    // together.
    float resistDebuffAndStatusAilments = 0.0f;
    float hitRate = 0.0f;
    float hate = 100.0f;
    float hateRate = 0.0f;
    float skillPower = 0.0f;
    float shortSkillPower = 0.0f;
    float longSkillPower = 0.0f;
    float skillCharge = 0.0f;
    float down = 0.0f;
    float burstGauge = 0.0f;
    float burstTime = 0.0f;
    float burstGaugeUpRate = 0.0f;
    float statusAilmentsRate = 0.0f;
    float statusAilmentsDuration = 0.0f;
    float damage = 0.0f;
    float attackDamage = 0.0f;
    float shortAttackDamage = 0.0f;
    float longAttackDamage = 0.0f;
    float skillDamage = 0.0f;
    float shortSkillDamage = 0.0f;
    float longSkillDamage = 0.0f;
    float damageTaken = 0.0f;
    float criticalPowerTaken = 0.0f;
    float criticalRateTaken = 0.0f;
    float activationGaugeUpRate = 0.0f;
    float abilityFailOdds = 0.0f;
    float debuffSuccessOdds = 0.0f;
    float statusAilmentsSuccessOdds = 0.0f;
    float debuffsAndStatusAilmentsSuccessOdds = 0.0f;
    float healRate = 0.0f;
    float healUpperLimitRate = 0.0f;
  };

  int32_t deckPosition = 0;
  int32_t personId = 0;
  GameDefine::GenderType gender = GameDefine::GenderType::Unknown;
  ParameterData parameter;
  std::vector<ResonanceEffectData> resonanceEffects;
  // All three weapons are held at once, whatever the starting form, so a change of form needs no
  // new data.
  WeaponData weaponShort;
  WeaponData weaponLong;
  WeaponData weaponShield;
  // Decides what defaultWeapon returns; if left alone, that is weaponShort.
  WeaponForm defaultForm = WeaponForm::Short;
  GameDefine::PhysicsElementType physicsElementType = GameDefine::PhysicsElementType::Slash;

  // The weapon of the form the actor starts in; the melee form for any form without a weapon.
  const WeaponData& defaultWeapon() const {
    // The result refers to a member of this object, so it must not outlive the ActorData, and
    // later changes to that weapon show through it. With defaultForm set to Guard it is
    // weaponShield; a new form with its own weapon needs its own case, or it silently gets
    // weaponShort.
    switch (defaultForm) {
      case WeaponForm::Long:
        return weaponLong;
      case WeaponForm::Guard:
        return weaponShield;
      default:
        return weaponShort;
    }
  }
};

}  // namespace Battle
