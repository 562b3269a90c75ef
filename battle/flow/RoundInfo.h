#pragma once
#include <string>
#include <vector>

#include "battle/flow/ActorInfo.h"

namespace Battle {

struct RoundInfo {
  std::string bgm;
  std::vector<ActorInfo> enemies;  // the enemy-summoning effect appends to it
};

}  // namespace Battle
