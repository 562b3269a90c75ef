/*
 * Compares a cost with what the player holds, and builds the entry that displays it. CostData
 * takes its name, icon and held amount once, at construction; CostCheck picks the rule by kind and
 * reads the player's counts again, so an old entry's user_amount never decides the result. Each
 * rule is a plain "held at least the cost" test and spends nothing.
 */
#include "outgame/lobby/MasterItemTypeCostCheck.h"

#include <algorithm>
#include <limits>

#include "data/master/MasterData.h"
#include "net/player/User.h"
#include "ui/ItemContentData.h"
#include "ui/MasterLookup.h"

namespace OutGame {

using GameDefine::CoinsItemID;
using GameDefine::MasterItemType;
using Ostrel::Network::User;

namespace {

constexpr int32_t kCoinLocalItemId = static_cast<int32_t>(GameDefine::LocalItemID::Gjem);

// The coin total is the sum of two server counts and may pass the 32-bit range.
int32_t Clamp32(int64_t value) {
  // Clamps while the value is still 64 bits wide, as a direct cast would wrap: 3,000,000,000
  // becomes 2,147,483,647 and not a negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// An id without a row gives icon 0.
template <class Map>
int32_t IconOf(const std::shared_ptr<const Map>& map, int32_t id) {
  const auto row = ui::FindRow(map, id);
  return row ? row->icon_id : 0;
}

}  // namespace

// Only the name comes from ItemContentData; CostParams fills the icon and the held amount from the
// same kind and sub-id.
MasterItemTypeCostCheck::CostData::CostData(MasterItemType type, int32_t id, int32_t amount)
    : type(type), id(id), amount(amount) {
  name = Outgame::ItemContentData(id, type, 0).itemName;
  CostParams(type, id);
}

void MasterItemTypeCostCheck::CostData::CostParams(MasterItemType kind, int32_t subId) {
  switch (kind) {
    case MasterItemType::Coins:
      switch (static_cast<CoinsItemID>(subId)) {
        case CoinsItemID::ConsumeForFree: user_amount = User::freeCoin(); break;
        case CoinsItemID::ConsumeForPay: user_amount = User::payCoin(); break;
        case CoinsItemID::Consume: user_amount = Clamp32(User::coin()); break;
        default: user_amount = 0; break;
      }
      // All coin sub-ids share one icon, even an unknown one whose held amount is 0.
      icon_id = IconOf(Master::MasterData::LocalItems(), kCoinLocalItemId);
      return;
    case MasterItemType::Currencies:
      // The stamina-recovery count whatever the sub-id: the one currency the lobby buys this
      // way. The check itself refuses this kind.
      user_amount = User::spRecoveryItems();
      icon_id = IconOf(Master::MasterData::LocalItems(), subId);
      return;
    case MasterItemType::Medals:
      user_amount = User::ItemAmount(User::medalItems(), subId);
      icon_id = IconOf(Master::MasterData::MedalItems(), subId);
      return;
    case MasterItemType::Tickets:
      user_amount = User::ItemAmount(User::ticketItems(), subId);
      icon_id = IconOf(Master::MasterData::TicketItems(), subId);
      return;
    case MasterItemType::Boosters:
      user_amount = User::ItemAmount(User::boosterItems(), subId);
      icon_id = IconOf(Master::MasterData::BoostItems(), subId);
      return;
    default:
      user_amount = 0;
      icon_id = 0;
      return;
  }
}

// The kind decides what the sub-id means: 3 is an item id for Tickets, but the stamina-recovery
// count for Costs.
bool MasterItemTypeCostCheck::CostCheck(const CostData& cost) {
  switch (cost.type) {
    case MasterItemType::Coins: return GemCostCheck(cost.id, cost.amount);
    case MasterItemType::Costs: return SpItemCostCheck(cost.id, cost.amount);
    case MasterItemType::Medals: return MedalCostCheck(cost.id, cost.amount);
    case MasterItemType::Tickets: return TicketCostCheck(cost.id, cost.amount);
    case MasterItemType::Boosters: return BuustItemCostCheck(cost.id, cost.amount);
    default: return false;
  }
}

// Uses the coin total as User::coin() returns it, without the clamp that display entries get. An
// unknown sub-id fails even at cost 0.
bool MasterItemTypeCostCheck::GemCostCheck(int32_t id, int32_t cost) {
  switch (static_cast<CoinsItemID>(id)) {
    case CoinsItemID::Consume: return User::coin() >= cost;
    case CoinsItemID::ConsumeForPay: return User::payCoin() >= cost;
    case CoinsItemID::ConsumeForFree: return User::freeCoin() >= cost;
    default: return false;
  }
}

// Holding exactly the cost is enough: for sub-id 3 and cost 5, five recovery items pass and four
// fail. Sub-id 4 reads the same total as the Consume case of GemCostCheck.
bool MasterItemTypeCostCheck::SpItemCostCheck(int32_t id, int32_t cost) {
  switch (id) {
    case 1: return User::fc() >= cost;
    case 2: return User::buddyEnhancers() >= cost;
    case 3: return User::spRecoveryItems() >= cost;
    case 4: return User::coin() >= cost;
    default: return false;
  }
}

bool MasterItemTypeCostCheck::MedalCostCheck(int32_t id, int32_t cost) {
  return User::ItemAmount(User::medalItems(), id) >= cost;
}

bool MasterItemTypeCostCheck::TicketCostCheck(int32_t id, int32_t cost) {
  return User::ItemAmount(User::ticketItems(), id) >= cost;
}

bool MasterItemTypeCostCheck::BuustItemCostCheck(int32_t id, int32_t cost) {
  return User::ItemAmount(User::boosterItems(), id) >= cost;
}

// Stamina has no kind of its own in CostCheck, so callers ask for it directly.
bool MasterItemTypeCostCheck::SpCostCheck(int32_t cost) { return User::stamina() >= cost; }

}  // namespace OutGame
