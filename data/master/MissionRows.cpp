#include "data/master/MissionRows.h"

#include <algorithm>

#include "data/battle/GameValue.h"

namespace Master {

Battle::ActorData::ParameterData mst_monsters::CreateMonsterParameterData(int32_t level) const {
  const int32_t n = level - 1;
  Battle::ActorData::ParameterData p;
  p.hp = Battle::ToGameValue(vitality + increment_vitality * n);
  p.attack = Battle::ToGameValue(attack + increment_attack * n);
  p.defense = Battle::ToGameValue(defense + increment_defense * n);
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
  const int32_t a = std::max(level - 1, 0);
  auto& p = actor.parameter;
  p.hp = data.vitality + a * data.increment_vitality;
  p.attack = data.attack + a * data.increment_attack;
  p.defense = data.defense + a * data.increment_defense;
  p.criticalPower = static_cast<float>(data.critical_pow) * 0.01f +
                    static_cast<float>(a) * (static_cast<float>(data.increment_critical_pow) * 0.01f);
  p.criticalRate = static_cast<float>(data.critical_rate) * 0.01f +
                   static_cast<float>(a) * (static_cast<float>(data.increment_critical_rate) * 0.01f);
  p.resistFire = data.regist_fire + a * data.increment_regist_fire;
  p.resistIce = data.regist_ice + a * data.increment_regist_ice;
  p.resistThunder = data.regist_thunder + a * data.increment_regist_thunder;
  p.resistGod = data.regist_god + a * data.increment_regist_god;
}

}  // namespace Master
