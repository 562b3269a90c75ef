/*
 * Gives a player fixed holdings and the master tables fixed icons, then tests the two ways
 * MasterItemTypeCostCheck uses them. Building a CostData copies the held amount, icon and name at
 * that moment, while CostCheck compares the price with the holding at the time of the call. The
 * two do not follow the same rules for each kind, so they have separate tables of cases. Holdings
 * and master data are static state of User and MasterData, filled anew in SetUp before each test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "data/master/MasterData.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCurrency.h"
#include "net/player/User.h"
#include "outgame/lobby/MasterItemTypeCostCheck.h"
#include "tests/support/EngineTest.h"

namespace {

using GameDefine::MasterItemType;
using OutGame::MasterItemTypeCostCheck;
using Ostrel::Network::User;
using CostData = MasterItemTypeCostCheck::CostData;
namespace Models = Ostrel::Network::Models;

// Wraps an entity in an item source and hands it to one of User's static refresh functions. The
// refresher takes a non-const reference, so the source has to be a named local; it lives only for
// the call. T is deduced from both arguments, which must therefore agree.
template <class T>
void Put(void (*refresh)(User::IUserItemSource<T>&), std::shared_ptr<T> item) {
  User::ItemSource<T> source(std::move(item));
  refresh(source);
}

// A player with 700 bought and 500 free coins, 40 Fc, 30 buddy enhancers, 20 stamina-recovery
// items, medal 3 ×8, ticket 5 ×2, booster 9 ×6; master icons: local items 1-4 → 11-14, medal 3
// → 23, ticket 5 → 25, booster 9 → 29.
class CostCheckTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Coins(700, 500);
    auto currency = std::make_shared<Models::EntityUserCurrency>();
    currency->fc = 40;
    currency->exp_buddy = 30;
    currency->sp_recover = 20;
    Put(&User::RefreshCurrency, currency);
    User::SetMedalItems(Items({{3, 8}}));
    User::SetTicketItems(Items({{5, 2}}));
    User::SetBoosterItems(Items({{9, 6}}));

    auto item = std::make_shared<Master::Item>();
    // Icons are 10 above the ids, so a mix-up of id and icon shows at once.
    for (int id = 1; id <= 4; ++id) {
      auto row = std::make_shared<Master::mst_item_locals>();
      row->id = id;
      row->icon_id = 10 + id;
      item->mst_item_locals.push_back(row);
    }
    // Medals, tickets and boosters get icons in the twenties and one row each under different ids.
    // Looking an id up in the wrong table then finds nothing rather than a plausible value.
    auto medal = std::make_shared<Master::mst_item_medals>();
    medal->id = 3;
    medal->icon_id = 23;
    item->mst_item_medals.push_back(medal);
    auto ticket = std::make_shared<Master::mst_item_tickets>();
    ticket->id = 5;
    ticket->icon_id = 25;
    item->mst_item_tickets.push_back(ticket);
    auto boost = std::make_shared<Master::mst_item_boosts>();
    boost->id = 9;
    boost->icon_id = 29;
    item->mst_item_boosts.push_back(boost);
    Master::MasterData::SetItem(item);
    // Reset comes after SetItem and does not drop the rows: the icon lookups in the tests still
    // find them.
    Master::MasterData::Reset();
  }
  // Replaces both coin amounts together. Tests call it again midway to change the holding.
  static void Coins(int pay, int free) {
    auto coin = std::make_shared<Models::EntityUserCoin>();
    coin->pay_coin = pay;
    coin->free_coin = free;
    Put(&User::RefreshCoin, coin);
  }
  // An id listed twice would keep its last amount, since the entry is assigned and not added to.
  static std::shared_ptr<User::ItemMap> Items(std::initializer_list<std::pair<int32_t, int32_t>> counts) {
    auto map = std::make_shared<User::ItemMap>();
    for (auto [id, amount] : counts) map->GetOrAdd(id) = amount;
    return map;
  }
};

TEST_F(CostCheckTest, EachKindAndSubIdComparesItsOwnHolding) {
  struct Case {
    MasterItemType type;
    int id, enough;  // the largest amount that passes
  };
  // Of 700 bought and 500 free coins, sub-id 4 counts both (1200), 5 the bought ones and 6 the
  // free ones. Costs with id 4 reads the same coin total. Ids the player does not hold, such as
  // medal 4 or ticket 3, count as 0: a price of 0 passes and 1 fails.
  const Case cases[] = {
      {MasterItemType::Coins, 4, 1200},  {MasterItemType::Coins, 5, 700},  {MasterItemType::Coins, 6, 500},
      {MasterItemType::Costs, 1, 40},    {MasterItemType::Costs, 2, 30},   {MasterItemType::Costs, 3, 20},
      {MasterItemType::Costs, 4, 1200},  {MasterItemType::Medals, 3, 8},   {MasterItemType::Medals, 4, 0},
      {MasterItemType::Tickets, 5, 2},   {MasterItemType::Tickets, 3, 0},  {MasterItemType::Boosters, 9, 6},
      {MasterItemType::Boosters, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " id " << c.id);
    EXPECT_TRUE(MasterItemTypeCostCheck::CostCheck(CostData(c.type, c.id, c.enough)));
    // One more than the holding must fail; together with the line above this pins the limit
    // exactly.
    EXPECT_FALSE(MasterItemTypeCostCheck::CostCheck(CostData(c.type, c.id, c.enough + 1)));
  }
}

TEST_F(CostCheckTest, KindsAndSubIdsWithoutARuleNeverPass) {
  struct Case {
    int type, id;
  };
  const Case cases[] = {
      {2, 0}, {2, 1}, {2, 3}, {2, 7},  // coins that are not spent
      {4, 0}, {4, 5},                  // no such currency
      {3, 1}, {3, 3},                  // the currencies kind itself is refused
      {0, 1}, {1, 1}, {5, 1}, {8, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {-1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " id " << c.id);
    // The price is 0, which even an empty holding would cover, so a refusal can only mean that no
    // rule exists for the pair. The cast from int also lets in -1.
    EXPECT_FALSE(MasterItemTypeCostCheck::CostCheck(CostData(static_cast<MasterItemType>(c.type), c.id, 0)));
  }
}

TEST_F(CostCheckTest, PaidOnlyCoinsAreRefusedWhenOnlyFreeCoinsWouldCoverThePrice) {
  // Bought coins alone are 100 and miss the price of 300; with the free ones the total is 3100 and
  // covers it.
  Coins(100, 3000);
  EXPECT_FALSE(MasterItemTypeCostCheck::CostCheck(CostData(MasterItemType::Coins, 5, 300)));
  EXPECT_TRUE(MasterItemTypeCostCheck::CostCheck(CostData(MasterItemType::Coins, 4, 300)));
  // Now 200 + 100 meets the price of 300 exactly, while the 100 free coins alone do not.
  Coins(200, 100);
  EXPECT_TRUE(MasterItemTypeCostCheck::CostCheck(CostData(MasterItemType::Coins, 4, 300))) << "free plus bought";
  EXPECT_FALSE(MasterItemTypeCostCheck::CostCheck(CostData(MasterItemType::Coins, 6, 300)));
}

TEST_F(CostCheckTest, CostEntriesReadHeldAmountAndIconByTheirOwnTable) {
  struct Case {
    MasterItemType type;
    int id;
    int held, icon;
    const char* name;
  };
  // Coins show icon 14, that of local item 4, and its name whatever the sub-id; currencies use the
  // row of their own id. An id without a master row, such as medal 4, gets icon 0 but still a name
  // key, made of the kind's prefix and the id padded to three digits.
  const Case cases[] = {
      {MasterItemType::Coins, 4, 1200, 14, "il_name_004"},
      {MasterItemType::Coins, 5, 700, 14, "il_name_004"},
      {MasterItemType::Coins, 6, 500, 14, "il_name_004"},
      {MasterItemType::Coins, 1, 0, 14, "il_name_004"},
      // Unlike the check: the currencies kind shows the stamina-recovery count for any sub-id,
      {MasterItemType::Currencies, 1, 20, 11, "il_name_001"},
      {MasterItemType::Currencies, 3, 20, 13, "il_name_003"},
      // and the kind the check treats as currencies shows nothing.
      {MasterItemType::Costs, 1, 0, 0, ""},
      {MasterItemType::Costs, 4, 0, 0, ""},
      {MasterItemType::Medals, 3, 8, 23, "imedal_name_003"},
      {MasterItemType::Medals, 4, 0, 0, "imedal_name_004"},
      {MasterItemType::Tickets, 5, 2, 25, "it_name_005"},
      {MasterItemType::Boosters, 9, 6, 29, "ib_name_009"},
      {MasterItemType::Growth, 9, 0, 0, "ig_name_009"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " id " << c.id);
    // The price of 77 must affect neither the held amount nor the icon.
    const CostData cost(c.type, c.id, 77);
    EXPECT_EQ(cost.type, c.type);
    EXPECT_EQ(cost.id, c.id);
    EXPECT_EQ(cost.amount, 77);
    EXPECT_EQ(cost.user_amount, c.held);
    EXPECT_EQ(cost.icon_id, c.icon);
    EXPECT_EQ(cost.name, c.name);
  }
}

TEST_F(CostCheckTest, ACostEntryIsASnapshotOfTheHolding) {
  const CostData cost(MasterItemType::Coins, 4, 100);
  // The entry's copy of 1200 would cover the price of 100, but the coins are now 0. The refusal
  // proves that the check does not use the copy.
  Coins(0, 0);
  EXPECT_EQ(cost.user_amount, 1200);
  EXPECT_FALSE(MasterItemTypeCostCheck::CostCheck(cost)) << "the check reads the holding of now";
}

TEST_F(CostCheckTest, ACoinTotalBeyondThirtyTwoBitsIsHeldAtTheLargestAmount) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // The true sum is 4294967294. Wrapped to 32 bits it would be -2 and refuse the price, so the
  // total has to stop at 2147483647 both in the entry and in the check.
  Coins(kMax, kMax);
  const CostData cost(MasterItemType::Coins, 4, kMax);
  EXPECT_EQ(cost.user_amount, kMax);
  EXPECT_TRUE(MasterItemTypeCostCheck::CostCheck(cost));
}

TEST_F(CostCheckTest, StaminaCheckComparesTheCurrentStamina) {
  auto stamina = std::make_shared<Models::EntityUserCost>();
  stamina->amount = 12;
  // The limit lies well above both prices, so refusing 13 shows that the current 12 is compared
  // and not the limit.
  stamina->amount_limit = 50;
  Put(&User::RefreshCost, stamina);
  EXPECT_TRUE(MasterItemTypeCostCheck::SpCostCheck(12));
  EXPECT_FALSE(MasterItemTypeCostCheck::SpCostCheck(13));
}

}  // namespace
