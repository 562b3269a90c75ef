#pragma once
// Mission battles, built with the game server.
#include <cstdint>
#include <string>

#include "battle/flow/BattleController.h"

namespace Battle {

class SingleBattleController final : public BattleController<SingleBattleController> {
 public:
  static constexpr const char* kTypeName = "Battle.SingleBattleController";
  int32_t missionID = 0;
  int32_t deckNumber = 0;
  std::string helperUserId;
  std::string orderMissionId;
  std::string battleKey;  // the server's id of the created battle, sent back with the result
  int32_t battleSpeedMode = 0;  // taken at creation, compared at the finish
};

}  // namespace Battle
