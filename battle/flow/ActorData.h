#pragma once
// The description of a battle actor; here the parameters master rows fill.
#include <cstdint>

namespace Battle {

struct ActorData {
  struct ParameterData {
    int32_t hp = 0;
    int32_t attack = 0;
    int32_t defense = 0;
    int32_t resistFire = 0;
    int32_t resistIce = 0;
    int32_t resistThunder = 0;
    int32_t resistGod = 0;
    int32_t resistNone = 0;
    float criticalPower = 0.0f;
    float criticalRate = 0.0f;
    float resistPoison = 0.0f;
    float resistStun = 0.0f;
    float resistConfusion = 0.0f;
    float resistBlindness = 0.0f;
    float resistSpecialChargeBalk = 0.0f;
    float resistDownAttack = 0.0f;
    float resistDownDefense = 0.0f;
    float resistDownCriticalPower = 0.0f;
    float resistDownCriticalRate = 0.0f;
    float resistDownResistFire = 0.0f;
    float resistDownResistIce = 0.0f;
    float resistDownResistThunder = 0.0f;
    float resistDownResistGod = 0.0f;
    float resistDownResistNone = 0.0f;
  };

  ParameterData parameter;
};

}  // namespace Battle
