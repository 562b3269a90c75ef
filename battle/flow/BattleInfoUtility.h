#pragma once
// Stored status values are hundredths of the battle's values.
#include <cmath>
#include <cstdint>

#include "app/GameDefine.h"
#include "data/battle/ActorData.h"

namespace Ostrel::Network::Models {
class EntityMemberMonster;
}

namespace Outgame {

class BattleInfoUtility {
 public:
  // Single precision and rounding down, as the battle computes it.
  static int32_t ToGameValue(int32_t x) {
    return static_cast<int32_t>(std::floor(static_cast<float>(x) / GameDefine::SYSTEM::ParameterCoefficient));
  }
  static float ToGameValuef(int32_t x) { return static_cast<float>(x) / GameDefine::SYSTEM::ParameterCoefficient; }

  // One enemy of a battle from its member record. An unknown monster or category falls back to
  // the first row of its table; without monster rows the data keeps its defaults.
  static Battle::ActorData CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member, bool boss);
};

}  // namespace Outgame
