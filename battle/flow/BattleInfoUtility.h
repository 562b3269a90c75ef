#pragma once
#include "data/battle/ActorData.h"

namespace Ostrel::Network::Models {
class EntityMemberMonster;
}

namespace Outgame {

class BattleInfoUtility {
 public:
  // One enemy of a battle from its member record. An unknown monster or category falls back to
  // the first row of its table; without monster rows the data keeps its defaults.
  static Battle::ActorData CreateEnemyData(const Ostrel::Network::Models::EntityMemberMonster& member, bool boss);
};

}  // namespace Outgame
