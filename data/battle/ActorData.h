/*
 * Holds a combatant's identity, base parameters, skills, weapons and turn settings as plain public
 * data. Every scalar has a default, so code that fills only part of it leaves defined values in
 * the rest. The two methods compute their results from the current fields on each call and store
 * nothing.
 */
#pragma once
// The description of one combatant of a battle.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "data/battle/ActorType.h"
#include "data/battle/ResonanceEffectData.h"
#include "data/battle/SkillData.h"
#include "data/battle/WeaponData.h"
#include "data/battle/WeaponForm.h"

namespace Master {
// Declared only, which is enough for the shared_ptr below; code that reads the record's fields
// must include its full definition.
struct mst_monsters;
}

namespace Battle {

struct ActorData {
  // Base values of the actor's parameters.
  struct ParameterData {
    // The integer parameters start at non-zero values, whereas the float ones start at 0, with
    // hate as the exception. A field left unfilled therefore doesn't always mean none.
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

  int64_t id = 0;  // a character's master id; an enemy's monster category id
  int32_t memberId = 0;
  std::string modelId;
  std::string resourceId;
  int64_t mst_id = 0;  // an enemy's monster master id
  int32_t deckPosition = 0;
  std::string name;
  int32_t personId = 0;
  int32_t rarity = 0;
  // Tested as a set of flags. The gender rule in spriteId needs the Character flag as well as id
  // 1, so an enemy whose id is 1 keeps 1 as its sprite id whatever its gender.
  ActorType type = ActorType::None;
  GameDefine::GenderType gender = GameDefine::GenderType::Unknown;
  int32_t level = 0;
  ParameterData parameter;
  int32_t burstAttackRate = 0;
  int32_t burstDefenceRate = 0;
  std::vector<SkillData> activeSkills;
  std::vector<SkillData> passiveSkills;
  std::vector<ResonanceEffectData> resonanceEffects;
  // Three separate weapons: the forms are changed one by one.
  WeaponData weaponShort;
  WeaponData weaponLong;
  WeaponData weaponShield;
  // Selects what defaultWeapon returns: Long gives weaponLong, Guard gives weaponShield, and every
  // other value falls back to weaponShort.
  WeaponForm defaultForm = WeaponForm::Short;
  GameDefine::PhysicsElementType physicsElementType = GameDefine::PhysicsElementType::Slash;
  int32_t burstTurn = 3;
  float burstChangeHpRate = 0;
  float downChangeHpRate = 0;
  int32_t activationAttackRate = 100;
  int32_t activationDefenceRate = 100;
  int32_t downDefenceRate = 50;
  int32_t activationTurn = 3;
  int32_t downTurn = 3;
  int32_t downRecoveryDamage = 0;
  int32_t chargeTurn = 3;
  float chestOffsetY = 0.9f;
  // Null until set, so test it before use. Copies of an ActorData share this one read-only record,
  // while their skill lists are copied.
  std::shared_ptr<const Master::mst_monsters> monsterMasterData;

  // The player's own character (id 1) has one sprite per gender.
  int64_t spriteId() const;
  // The reference points into this object: it must not outlive the actor, and later changes to
  // that weapon show through it. Changing defaultForm does not redirect a reference already taken.
  const WeaponData& defaultWeapon() const;
};

}  // namespace Battle
