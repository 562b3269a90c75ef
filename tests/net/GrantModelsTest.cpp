#include <gtest/gtest.h>

#include "data/master/MasterData.h"
#include "net/models/EntityItemAcquireResult.h"
#include "net/models/ResponseItemGet.h"
#include "net/models/ResponsePresentList.h"
#include "net/models/ResponsePresentReceive.h"
#include "net/models/ResponseLotteryCast.h"
#include "net/services/NetServices.h"
#include "platform/WireReader.h"
#include "tests/net/ReplySamples.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::IUserItemListSource;
using Ostrel::Network::IUserItemSource;
using Ostrel::Network::Services::NetServices;

std::string Ids(const std::shared_ptr<std::vector<std::shared_ptr<EntityUserCharacter>>>& list) {
  if (!list) return "null";
  std::string out;
  for (const auto& c : *list) out += (out.empty() ? "" : ",") + std::to_string(c->mst_character_id);
  return out;
}
std::string Ids(const std::shared_ptr<std::vector<std::shared_ptr<EntityUserBuddy>>>& list) {
  if (!list) return "null";
  std::string out;
  for (const auto& b : *list) out += (out.empty() ? "" : ",") + b->id;
  return out;
}
std::string Ids(const std::shared_ptr<std::vector<std::shared_ptr<EntityUserWeapon>>>& list) {
  if (!list) return "null";
  std::string out;
  for (const auto& w : *list) out += (out.empty() ? "" : ",") + w->id;
  return out;
}
template <class T>
std::string Count(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list) {
  return list ? std::to_string(list->size()) : "null";
}

// Writes down every refresh a grant makes, with what its source handed over.
struct RecordingPlayer : Ostrel::Network::Services::IPlayerItemRefresh {
  std::vector<std::string> log;
  void RefreshCharacters(IUserItemListSource<EntityUserCharacter>& source, bool overwrite) override {
    std::shared_ptr<std::vector<std::shared_ptr<EntityUserCharacter>>> list;
    source.Update(list);
    log.push_back("characters " + Ids(list) + (overwrite ? " overwrite" : ""));
  }
  void RefreshBuddies(IUserItemListSource<EntityUserBuddy>& source, bool overwrite) override {
    std::shared_ptr<std::vector<std::shared_ptr<EntityUserBuddy>>> list;
    source.Update(list);
    log.push_back("buddies " + Ids(list) + (overwrite ? " overwrite" : ""));
  }
  void RefreshWeapons(IUserItemListSource<EntityUserWeapon>& source, bool overwrite) override {
    std::shared_ptr<std::vector<std::shared_ptr<EntityUserWeapon>>> list;
    source.Update(list);
    log.push_back("weapons " + Ids(list) + (overwrite ? " overwrite" : ""));
  }
  void SetSoulbrandStorageNumber(std::int32_t number) override { log.push_back("storage badge " + std::to_string(number)); }
  void RefreshCurrency(IUserItemSource<EntityUserCurrency>& source) override {
    std::shared_ptr<EntityUserCurrency> currency;
    source.Update(currency);
    log.push_back("currency " + (currency ? std::to_string(currency->fc) : "null"));
  }
  void RefreshCoin(IUserItemSource<EntityUserCoin>& source) override {
    std::shared_ptr<EntityUserCoin> coin;
    source.Update(coin);
    log.push_back("coin " + (coin ? std::to_string(coin->pay_coin) : "null"));
  }
  template <class T>
  void Items(const char* kind, IUserItemListSource<T>& source, bool overwrite) {
    std::shared_ptr<std::vector<std::shared_ptr<T>>> list;
    source.Update(list);
    log.push_back(std::string(kind) + " " + Count(list) + (overwrite ? " overwrite" : ""));
  }
  void RefreshMedalItems(IUserItemListSource<EntityUserItemMedal>& s, bool o) override { Items("medals", s, o); }
  void RefreshMaterialItems(IUserItemListSource<EntityUserItemMaterial>& s, bool o) override { Items("materials", s, o); }
  void RefreshBoosterItems(IUserItemListSource<EntityUserItemBoost>& s, bool o) override { Items("boosts", s, o); }
  void RefreshGrowthItems(IUserItemListSource<EntityUserItemGrow>& s, bool o) override { Items("grows", s, o); }
  void RefreshTicketItems(IUserItemListSource<EntityUserItemTicket>& s, bool o) override { Items("tickets", s, o); }
};

// The player's own records pushed by their own steps, into the same log.
struct RecordingUtility : Ostrel::Network::Services::IEntityUtility {
  explicit RecordingUtility(std::vector<std::string>& log) : log(log) {}
  void Refresh(const std::shared_ptr<EntityUserCoin>& coin) override { log.push_back("own coin " + std::to_string(coin->pay_coin)); }
  std::vector<std::string>& log;
};

class GrantModelsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    player = std::make_shared<RecordingPlayer>();
    NetServices::SetPlayerItemRefresh(player);
  }

  template <class T>
  std::shared_ptr<T> Read(const std::string& json) {
    std::shared_ptr<T> model;
    auto result = platform::ReadJson(json, model);
    EXPECT_TRUE(result.ok) << result.error;
    return model;
  }

  static void LoadWeapons(std::initializer_list<std::pair<int32_t, int32_t>> weaponToGroup) {
    auto group = std::make_shared<::Master::Weapon>();
    for (auto [id, groupId] : weaponToGroup) {
      auto row = std::make_shared<::Master::mst_weapons>();
      row->id = id;
      row->mst_weapon_group_id = groupId;
      group->mst_weapons.push_back(row);
    }
    ::Master::MasterData::SetWeapon(group);
    ::Master::MasterData::Reset();
  }

  std::shared_ptr<RecordingPlayer> player;
};

TEST_F(GrantModelsTest, SampleGrantReachesThePlayerStateInItsOrderWhileCachingIsOn) {
  auto quiet = nettest::ReadSample<ResponsePresentReceive>("ResponsePresentReceive", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(quiet && quiet->message && quiet->message->acquire);
  EXPECT_TRUE(player->log.empty()) << "caching off: the grant changes nothing";

  EntityItemAcquireResult::SetCaching(true);
  const char* json = R"({"error_message": "",
    "request_item_units": [{"item_type": 12, "item_id": 1003, "amount": 1}],
    "character": {"new_characters": [{"mst_character_id": 1003}], "update_characters": [{"mst_character_id": 1001}]},
    "buddy": {"new_buddies": [{"id": "b-new"}], "update_buddies": [{"id": "b-up"}]},
    "weapon": {"new_weapons": [{"id": "w1"}, {"id": "w2"}], "new_storage_weapons": [{"id": "s1"}], "badge_number": 7},
    "currency": {"fc": 900}, "coin": {"pay_coin": 12},
    "new_costumes": [{"body": 1}],
    "item_medals": [{"mst_item_medal_id": 1, "amount": 2}], "item_materials": [],
    "item_boosts": [{"mst_item_boost_id": 1, "amount": 1}], "item_grows": [{"mst_item_grow_id": 5, "amount": 3}],
    "item_tickets": [{"mst_item_ticket_id": 2, "amount": 1}],
    "user_ranking_points": [{"amount": 40}]})";
  auto grant = Read<EntityItemAcquireResult>(json);
  EXPECT_EQ(player->log, (std::vector<std::string>{"characters 1003,1001", "buddies b-new,b-up", "weapons w1,w2",
                                                   "storage badge 7", "currency 900", "coin 12", "medals 1",
                                                   "materials 0", "boosts 1", "grows 1", "tickets 1"}))
      << "merged by key, never overwriting; an empty list is still a list";
}

TEST_F(GrantModelsTest, GrantPushesOnlyThePartsItHas) {
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(R"({"coin": {"pay_coin": 3}, "item_grows": null, "new_costumes": [{"body": 2}]})");
  EXPECT_EQ(player->log, (std::vector<std::string>{"coin 3"}));
  player->log.clear();
  Read<EntityItemAcquireResult>(R"({})");
  EXPECT_TRUE(player->log.empty());
}

TEST_F(GrantModelsTest, PartWithOneListHandsOverThatListAlone) {
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(
      R"({"character": {"update_characters": [{"mst_character_id": 4}]}, "buddy": {}, "weapon": {"badge_number": 2}})");
  EXPECT_EQ(player->log, (std::vector<std::string>{"characters 4", "buddies ", "weapons null", "storage badge 2"}));
}

TEST_F(GrantModelsTest, NullStorageBadgeCountsAsZero) {
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(R"({"weapon": {"new_weapons": [{"id": "w1"}], "badge_number": null}})");
  Read<EntityItemAcquireResult>(R"({"weapon": {}})");
  EXPECT_EQ(player->log, (std::vector<std::string>{"weapons w1", "storage badge 0", "weapons null", "storage badge 0"}));
}

TEST_F(GrantModelsTest, NestedRecordsPushThemselvesBeforeTheGrantEvenWithItsCachingOff) {
  std::vector<std::string>& log = player->log;
  NetServices::SetEntityUtility(std::make_shared<RecordingUtility>(log));
  EntityUserCoin::SetCaching(true);
  Read<EntityItemAcquireResult>(R"({"coin": {"pay_coin": 5}})");
  EXPECT_EQ(log, (std::vector<std::string>{"own coin 5"}));
  EntityItemAcquireResult::SetCaching(true);
  Read<EntityItemAcquireResult>(R"({"coin": {"pay_coin": 6}})");
  EXPECT_EQ(log, (std::vector<std::string>{"own coin 5", "own coin 6", "coin 6"}));
}

TEST_F(GrantModelsTest, GrantInsideAReplyIsPushedFromEveryCallThatCarriesOne) {
  EntityItemAcquireResult::SetCaching(true);
  auto cast = nettest::ReadSample<ResponseLotteryCast>("ResponseLotteryCast", nettest::SampleFormat::MsgPack);
  ASSERT_TRUE(cast && cast->message);
  EXPECT_EQ(player->log, (std::vector<std::string>{"characters 1003", "buddies ub-3"}));
  EXPECT_TRUE(cast->message->acquire_items->IsNewCharacter(1003));
  EXPECT_FALSE(cast->message->acquire_items->IsNewBuddy(501)) << "an updated buddy is not new";
}

TEST_F(GrantModelsTest, NewCharactersAndBuddiesAreOnlyTheFirstObtainedOnes) {
  auto grant = Read<EntityItemAcquireResult>(R"({
    "character": {"new_characters": [{"mst_character_id": 7}], "update_characters": [{"mst_character_id": 8}]},
    "buddy": {"new_buddies": [{"mst_buddy_id": 70}], "update_buddies": [{"mst_buddy_id": 80}]}})");
  EXPECT_TRUE(grant->IsNewCharacter(7));
  EXPECT_FALSE(grant->IsNewCharacter(8)) << "update-only is not new";
  EXPECT_FALSE(grant->IsNewCharacter(70));
  EXPECT_TRUE(grant->IsNewBuddy(70));
  EXPECT_FALSE(grant->IsNewBuddy(80));

  auto bare = Read<EntityItemAcquireResult>(R"({"character": {"new_characters": null}, "buddy": null})");
  EXPECT_FALSE(bare->IsNewCharacter(7));
  EXPECT_FALSE(bare->IsNewBuddy(70));
}

TEST_F(GrantModelsTest, NewWeaponIsOneWhoseGroupWasNewlyCollected) {
  auto grant = Read<EntityItemAcquireResult>(
      R"({"weapon": {"new_weapons": [{"id": "w", "mst_weapon_id": 300}], "weapon_collections": [{"mst_weapon_group_id": 30}]}})");
  EXPECT_FALSE(grant->IsNewWeapon(300)) << "no weapon master loaded";
  LoadWeapons({{300, 30}, {301, 30}, {400, 40}});
  EXPECT_TRUE(grant->IsNewWeapon(300));
  EXPECT_TRUE(grant->IsNewWeapon(301)) << "any weapon of the collected group";
  EXPECT_FALSE(grant->IsNewWeapon(400)) << "its group is not among the new collections";
  EXPECT_FALSE(grant->IsNewWeapon(999)) << "a master id without a row";

  auto uncollected = Read<EntityItemAcquireResult>(R"({"weapon": {"new_weapons": [{"id": "w", "mst_weapon_id": 300}]}})");
  EXPECT_FALSE(uncollected->IsNewWeapon(300));
  EXPECT_FALSE(Read<EntityItemAcquireResult>(R"({})")->IsNewWeapon(300));
}

TEST_F(GrantModelsTest, AbsentListsStayApartFromEmptyOnes) {
  auto absent = Read<ResponsePresentList>(R"({"badge": {"type": 3, "number": 0}})");
  auto empty = Read<ResponsePresentList>(R"({"user_presents": []})");
  auto null = Read<ResponsePresentList>(R"({"user_presents": null})");
  EXPECT_FALSE(absent->user_presents);
  EXPECT_FALSE(null->user_presents);
  ASSERT_TRUE(empty->user_presents);
  EXPECT_TRUE(empty->user_presents->empty());

  auto receive = Read<ResponsePresentReceive>(R"({"received_ids": [], "acquire": {"item_tickets": []}})");
  EXPECT_FALSE(receive->expired_ids);
  ASSERT_TRUE(receive->received_ids);
  EXPECT_TRUE(receive->received_ids->empty());
  EXPECT_TRUE(receive->acquire->item_tickets && receive->acquire->item_tickets->empty());
  EXPECT_FALSE(receive->acquire->item_medals);
}

}  // namespace
