#pragma once
// Where the party and the enemies stand in a round, from the scene's battle position settings;
// installed by the presentation, reached through the battle manager.
#include <cstdint>
#include <vector>

#include "battle/flow/ActorInfo.h"
#include "engine/math/Vector3.h"

namespace Battle {

// The party's layout for a round: start and end points for parties of one, two and three.
struct PositionInfo {
  // Entry n - 1 serves a party of n.
  std::vector<std::vector<engine::Vector3>> characterFrom;
  std::vector<std::vector<engine::Vector3>> characterTo;
  std::vector<std::vector<engine::Vector3>> enemyFrom;
  std::vector<std::vector<engine::Vector3>> enemyTo;

  // Empty for a party size the layout does not hold.
  std::vector<engine::Vector3> GetPositionList(int32_t partyCount, bool isTo, bool isEnemy) const {
    const auto& lists = isEnemy ? (isTo ? enemyTo : enemyFrom) : (isTo ? characterTo : characterFrom);
    if (partyCount < 1 || partyCount > 3 || static_cast<size_t>(partyCount) > lists.size()) return {};
    return lists[static_cast<size_t>(partyCount - 1)];
  }
};

class IBattlePositionFactory {
 public:
  virtual ~IBattlePositionFactory() = default;
  // One position per entry for one to three enemies; empty otherwise.
  virtual std::vector<engine::Vector3> MakeEnemy(const std::vector<ActorInfo>& enemies, bool invert) = 0;
  virtual PositionInfo MakeCharacter(const std::vector<ActorInfo>& enemies) = 0;
};

}  // namespace Battle
