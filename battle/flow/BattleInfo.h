#pragma once
// The complete description of one battle to play, built before the battle scene loads.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/flow/ActorInfo.h"
#include "battle/flow/BattleAssetsFwd.h"
#include "battle/flow/BuddyInfo.h"
#include "battle/flow/MapInfo.h"
#include "battle/flow/RoundInfo.h"
#include "net/models/EntityUserBuddy.h"
#include "platform/DateTime.h"

namespace Battle {

struct BattleInfo {
  int32_t id = 0;  // the server's battle id
  platform::DateTime createdAt;
  std::vector<MapInfo> maps;  // round r uses entry r - 1; the last serves every later round
  std::vector<ActorInfo> characters;  // in deck order
  std::vector<BuddyInfo> buddies;
  std::vector<RoundInfo> rounds;
  std::shared_ptr<BattleAssets> assets;
  // Paired by position with `buddies`.
  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy>> entityBuddies;

  int32_t RoundCount() const { return static_cast<int32_t>(rounds.size()); }
};

}  // namespace Battle
