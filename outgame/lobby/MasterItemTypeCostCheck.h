#pragma once
#include <cstdint>
#include <string>

#include "app/GameDefine.h"

namespace OutGame {

// Whether the signed-in player holds enough of a cost, and the cost entry the lobby shows it
// with. A kind or sub-id without a rule counts as not enough; which coins the server spends
// first is the server's decision, the check only compares.
class MasterItemTypeCostCheck {
 public:
  // One cost: what is paid, how much, and what the player held when the entry was made.
  struct CostData {
    GameDefine::MasterItemType type = GameDefine::MasterItemType::Unknown;
    int32_t id = 0;
    int32_t amount = 0;
    int32_t icon_id = 0;
    std::string name;
    int32_t user_amount = 0;

    CostData() = default;
    CostData(GameDefine::MasterItemType type, int32_t id, int32_t amount);

   private:
    void CostParams(GameDefine::MasterItemType type, int32_t id);
  };

  static bool CostCheck(const CostData& cost);
  // Coins by sub-id: 4 all coins, 5 bought ones, 6 free ones.
  static bool GemCostCheck(int32_t id, int32_t cost);
  // The counted currencies by sub-id: 1 Fc, 2 buddy enhancers, 3 stamina-recovery items, 4 all
  // coins.
  static bool SpItemCostCheck(int32_t id, int32_t cost);
  static bool MedalCostCheck(int32_t id, int32_t cost);
  static bool TicketCostCheck(int32_t id, int32_t cost);
  static bool BuustItemCostCheck(int32_t id, int32_t cost);
  static bool SpCostCheck(int32_t cost);
};

}  // namespace OutGame
