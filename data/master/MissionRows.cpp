/*
 * Turns monster rows into battle parameters for a given level, in two ways. One builds a fresh
 * ParameterData from an mst_monsters row, where only hp, attack and defense depend on the level.
 * The other overwrites part of an actor's existing parameters from an mst_monster_parameters row,
 * where the critical stats and four resistances take increments too.
 */
#include "data/master/MissionRows.h"

#include <algorithm>

#include "data/battle/GameValue.h"
#include "data/master/LevelGrowth.h"

namespace Master {

// The level goes to StatAtLevel as given, with no lower bound applied here, unlike in
// SetLevelData.
Battle::ActorData::ParameterData mst_monsters::CreateMonsterParameterData(int32_t level) const {
  Battle::ActorData::ParameterData p;
  p.hp = Battle::ToGameValue(StatAtLevel(vitality, increment_vitality, level));
  p.attack = Battle::ToGameValue(StatAtLevel(attack, increment_attack, level));
  p.defense = Battle::ToGameValue(StatAtLevel(defense, increment_defense, level));
  p.criticalPower = Battle::ToGameValuef(critical_pow);
  p.criticalRate = Battle::ToGameValuef(critical_rate);
  p.resistFire = resist_fire;
  p.resistIce = resist_ice;
  p.resistThunder = resist_thunder;
  p.resistGod = resist_god;
  p.resistNone = resist_none;
  p.resistPoison = static_cast<float>(resist_poison);
  p.resistStun = static_cast<float>(resist_stun);
  p.resistConfusion = static_cast<float>(resist_confusion);
  p.resistBlindness = static_cast<float>(resist_blindness);
  // The names differ on this line: the charge-delay resistance feeds the special-charge one.
  p.resistSpecialChargeBalk = static_cast<float>(resist_charge_delay);
  p.resistDownAttack = static_cast<float>(resist_down_attack);
  p.resistDownDefense = static_cast<float>(resist_down_defense);
  p.resistDownCriticalPower = static_cast<float>(resist_down_critical_pow);
  p.resistDownCriticalRate = static_cast<float>(resist_down_critical_rate);
  p.resistDownResistFire = static_cast<float>(resist_down_resist_fire);
  p.resistDownResistIce = static_cast<float>(resist_down_resist_ice);
  p.resistDownResistThunder = static_cast<float>(resist_down_resist_thunder);
  p.resistDownResistGod = static_cast<float>(resist_down_resist_god);
  p.resistDownResistNone = static_cast<float>(resist_down_resist_none);
  return p;
}

void mst_monster_parameters_extensions::SetLevelData(const mst_monster_parameters& data, int32_t level,
                                                     Battle::ActorData& actor) {
  // Levels below 1 grow nothing.
  const int32_t grown = std::max(level, 1);
  // Growth steps counted from level 1: level 3 gives 2, while level 0 was raised to 1 and gives 0.
  const int32_t a = grown - 1;
  auto& p = actor.parameter;
  p.hp = StatAtLevel(data.vitality, data.increment_vitality, grown);
  p.attack = StatAtLevel(data.attack, data.increment_attack, grown);
  p.defense = StatAtLevel(data.defense, data.increment_defense, grown);
  // The row counts in hundredths: with 150, an increment of 5 and level 3, the result is 1.5 + 2 *
  // 0.05 = 1.6.
  p.criticalPower = static_cast<float>(data.critical_pow) * 0.01f +
                    static_cast<float>(a) * (static_cast<float>(data.increment_critical_pow) * 0.01f);
  p.criticalRate = static_cast<float>(data.critical_rate) * 0.01f +
                   static_cast<float>(a) * (static_cast<float>(data.increment_critical_rate) * 0.01f);
  // Only the fields assigned in this function change; resistNone and the status resistances keep
  // what the actor already had.
  p.resistFire = StatAtLevel(data.regist_fire, data.increment_regist_fire, grown);
  p.resistIce = StatAtLevel(data.regist_ice, data.increment_regist_ice, grown);
  p.resistThunder = StatAtLevel(data.regist_thunder, data.increment_regist_thunder, grown);
  p.resistGod = StatAtLevel(data.regist_god, data.increment_regist_god, grown);
}

}  // namespace Master
