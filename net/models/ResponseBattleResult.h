#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityBonus.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemConsumeResult.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntityRankUp.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserRank.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of a reported battle.
class ResponseBattleResult : public WireModel<ResponseBattleResult> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityBonus>>> bonuses;
  std::shared_ptr<EntityItemAcquireResult> acquire;
  std::shared_ptr<EntityItemConsumeResult> consume;
  std::shared_ptr<EntityRankUp> rank_up;
  std::shared_ptr<EntityUserRank> rank;
  std::shared_ptr<EntityUserCost> battle_cost;
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> user_characters;
  std::shared_ptr<EntityUserCoin> consume_coin;
  std::shared_ptr<EntityOwnerOrderMission> owner_mission;  // the order mission the battle belonged to, when any

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("bonuses", &ResponseBattleResult::bonuses),
        platform::Field("acquire", &ResponseBattleResult::acquire),
        platform::Field("consume", &ResponseBattleResult::consume),
        platform::Field("rank_up", &ResponseBattleResult::rank_up),
        platform::Field("rank", &ResponseBattleResult::rank),
        platform::Field("battle_cost", &ResponseBattleResult::battle_cost),
        platform::Field("user_characters", &ResponseBattleResult::user_characters),
        platform::Field("consume_coin", &ResponseBattleResult::consume_coin),
        platform::Field("owner_mission", &ResponseBattleResult::owner_mission));
  }
};

}  // namespace Ostrel::Network::Models
