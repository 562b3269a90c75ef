#pragma once
// The rewards of a battle for the result screens: the player's values before the battle, then
// the server's reply applied on top.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleRewardData.h"
#include "net/models/ResponseBattleResult.h"

namespace OutGame::Mission {

class BattleRewardUtility {
 public:
  BattleRewardUtility() = delete;

  // Read from the signed-in player's state now, before the result is reported.
  static std::shared_ptr<Battle::BattleRewardData> CreateBattleRewardData(const Battle::BattleInfo& battleInfo,
                                                                          int32_t deckNumber);
  // Applies the reply to `data` (the player's state already holds what the reply changed).
  static void CreateBattleRewardData(const Ostrel::Network::Models::ResponseBattleResult& reply,
                                     Battle::BattleRewardData& data, int32_t missionID,
                                     const std::string& orderMissionId);
  // A reply with nothing in it, for battles that never report to the server.
  static Ostrel::Network::Models::ResponseBattleResult GenerateTutorialResponseBattleResult() { return {}; }
};

}  // namespace OutGame::Mission
