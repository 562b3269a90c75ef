#pragma once
// The outcome of the battle being played, kept in the shared store for the report.
#include <cstdint>
#include <vector>

#include "net/models/BattleResultType.h"

namespace Battle {

struct BattleResultData {
  Ostrel::Network::Models::BattleResultType result = Ostrel::Network::Models::BattleResultType::Lose;
  std::vector<int32_t> deadMemberIds;  // in order of death, characters and enemies alike
  std::vector<int32_t> escapeMemberIds;
  std::vector<int32_t> clearChallengeIds;
};

}  // namespace Battle
