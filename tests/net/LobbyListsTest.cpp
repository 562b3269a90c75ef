// The lobby lists: one queue of list kinds, refreshed one call after another against the
// scripted server over loopback, and the lists built from the replies.
#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "net/gameserver/api/Users.h"
#include "net/lists/APIResponseCache.h"
#include "net/lists/GameData.h"
#include "net/lists/IShopPictures.h"
#include "net/models/EntityCoinShopItemObject.h"
#include "net/models/EntityShopItem.h"
#include "net/models/ResponseOrderList.h"
#include "net/models/ResponseStoryList.h"
#include "net/player/User.h"
#include "tests/net/GameServerFixture.h"

namespace {

using nlohmann::ordered_json;
using Ostrel::Network::Lists::ApiKind;
using Ostrel::Network::Lists::APIResponseCache;
using Ostrel::Network::Lists::GameData;
using test_support::ScriptedReply;
using namespace gameservertest;

// Ok and Requested add this prefix and ".mpac", so "orders/list" stands for
// "/game_server/api/orders/list.mpac". Tests that call the server object directly have to write
// both themselves.
const std::string kApi = "/game_server/api/";

// Adds the player state and the list cache to the game-server fixture. A test scripts the replies,
// starts a refresh, steps frames until the end callback has run, and then looks at GameData and
// the queue.
class LobbyListsTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    Ostrel::Network::User::Install();
    cache = APIResponseCache::Instance();
  }

  // Takes no call to poll, unlike PollUntil: the refresh runs as a routine that moves on with the
  // engine steps, and the sleep leaves real time for the network. Gives false on a timeout, so
  // callers wrap it in ASSERT_TRUE.
  bool StepUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Replaces the mission master with one row per id, area type and mode. An empty list installs a
  // master without areas, which is not the same as having no master.
  static void Areas(std::initializer_list<std::tuple<int, int, int>> rows) {
    auto mission = std::make_shared<::Master::Mission>();
    for (auto [id, type, mode] : rows) {
      auto row = std::make_shared<::Master::mst_areas>();
      row->id = id;
      row->area_type = type;
      row->mode = mode;
      mission->mst_areas.push_back(row);
    }
    ::Master::MasterData::SetMission(mission);
    ::Master::MasterData::Reset();
  }

  // Scripts a reply with error code 0. Without a message argument the reply carries an empty
  // object, so the lists are absent from it rather than empty.
  void Ok(const std::string& path, ordered_json message = ordered_json::object()) {
    server.Script(kApi + path + ".mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", std::move(message)}}));
  }

  // Looks through the requests the server has recorded. It tells that a path was called, not how
  // often or in what order; ClearRequests limits it to what comes after.
  bool Requested(const std::string& path) const {
    for (const auto& request : server.Requests())
      if (request.path == kApi + path + ".mpac") return true;
    return false;
  }

  // Borrowed from Instance and not owned here. Once a test calls Release, it must use the static
  // functions instead.
  APIResponseCache* cache = nullptr;
};

TEST_F(LobbyListsTest, AnEmptyQueueEndsTheRunAtOnce) {
  int done = 0;
  cache->Refresh([&] { ++done; });
  // Checked without a single step, so the end callback has to run before Refresh returns.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(cache->NowRefreshing());
  EXPECT_TRUE(APIResponseCache::isRequestQueueEmpty());
}

TEST_F(LobbyListsTest, TheQueueKeepsOneEntryPerKind) {
  int firstStops = 0, secondStops = 0;
  cache->Request(ApiKind::OrderList, [&](bool) { ++firstStops; });
  // Same kind with another callback. The counters below show that the first entry stays with its
  // own callback, which is neither replaced nor joined by this one.
  cache->Request(ApiKind::OrderList, [&](bool) { ++secondStops; });
  cache->Request(static_cast<ApiKind>(42));
  EXPECT_TRUE(cache->isRequestQueued({ApiKind::OrderList}));
  EXPECT_FALSE(cache->isRequestQueued({ApiKind::StoryMissionList, ApiKind::BadgeList}));

  // A nonzero error code makes the call fail, and the failure is what runs the callback given to
  // Request.
  server.Script(kApi + "orders/list.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  bool ended = false;
  cache->Refresh([&] { ended = true; });
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_EQ(firstStops, 1);
  EXPECT_EQ(secondStops, 0) << "the second request changed nothing";
  EXPECT_EQ(server.RequestCount(), 1u) << "one call for the one kind; the unknown kind is ignored";
}

TEST_F(LobbyListsTest, NoCacheMeansTheQueueIsNotEmpty) {
  APIResponseCache::Release();
  Step();
  // Asked through the static function, since there is no cache object to ask. The answer "not
  // empty" keeps code that waits for an empty queue from taking a missing cache for a finished
  // refresh.
  EXPECT_FALSE(APIResponseCache::isRequestQueueEmpty());
}

TEST_F(LobbyListsTest, AFailedFriendListEndsAFullRefreshAndStaysQueuedForTheNextRun) {
  // Both replies below have empty lists, so a master without areas is enough for this run.
  Areas({});
  Ok("stories/list", {{"list", ordered_json::array()}});
  Ok("orders/list", {{"list", ordered_json::array()}});
  // This failure ends the run in the middle: the story and order lists before it have succeeded,
  // and the kinds after it are not called.
  server.Script(kApi + "friends/list.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  bool done = false;
  cache->RefreshAll([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_FALSE(cache->NowRefreshing());
  // A kind leaves the queue when its call succeeds. Two of the seven are gone; the failed friend
  // list and the four kinds behind it remain.
  EXPECT_FALSE(cache->isRequestQueued({ApiKind::StoryMissionList, ApiKind::OrderList}));
  for (ApiKind kind : {ApiKind::FriendList, ApiKind::CoinShopList, ApiKind::ExchangeShopList, ApiKind::BadgeList,
                       ApiKind::GemShopUsage})
    EXPECT_TRUE(cache->isRequestQueued({kind})) << static_cast<int>(kind);
  EXPECT_FALSE(Requested("coin_shops/list"));
  EXPECT_FALSE(Requested("users/badge_list"));
  EXPECT_FALSE(Requested("shops/list"));

  // The failed kind is called again by the next run.
  server.ClearRequests();
  // Forgets the dialogs of the first run, as the requests were forgotten just above.
  dialogue->shown.clear();
  Ok("friends/list", {{"followed_list", {{{"mutual_flg", true}, {"detail", {{"user_id", "f1"}}}}}},
                      {"follow_logs", {{{"detail", {{"user_id", "g1"}}}}, {{"detail", {{"user_id", "g2"}}}}}}});
  // The failing coin shop call ends this run right after the friend list, so the later kinds need
  // no scripted reply.
  server.Script(kApi + "coin_shops/list.mpac", ScriptedReply::MsgPack({{"error_code", 15000200}}));
  done = false;
  // Nothing is requested again here: Refresh works through what the failed run left in the queue.
  cache->Refresh([&] { done = true; }, [] { return true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_TRUE(Requested("friends/list"));
  EXPECT_FALSE(cache->isRequestQueued({ApiKind::FriendList}));
  EXPECT_TRUE(GameData::IsFollowed("f1"));
  // The ASSERT protects the index below. Followers come from follow_logs in reply order, so index
  // 1 is g2.
  ASSERT_EQ(GameData::followerList.size(), 2u);
  EXPECT_EQ(GameData::followerList[1]->userID(), "g2");
  // f1 is in the followed list with mutual_flg true, which gives relationship 3.
  EXPECT_EQ(GameData::followedList.Get("f1")->relationship(), 3);
}

TEST_F(LobbyListsTest, StoryAreasGoByDifficultyAndEventType) {
  // The mode picks the difficulty map, and type 3 also puts an area in the event map. Area 2 has
  // type 3 and mode 2, so it belongs in both; areas 1 and 3 go by mode alone.
  Areas({{1, 1, 1}, {2, 3, 2}, {3, 1, 3}});
  // Area 99 has no row in the master above.
  Ok("stories/list", {{"list", {{{"area_id", 1}}, {{"area_id", 2}}, {{"area_id", 3}}, {{"area_id", 99}}}}});
  cache->Request(ApiKind::StoryMissionList);
  bool done = false;
  cache->Refresh([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_TRUE(GameData::storyAreaLists());
  const auto& lists = *GameData::storyAreaLists();
  EXPECT_TRUE(lists.Get(1)->contains(1));
  EXPECT_TRUE(lists.Get(2)->contains(2)) << "an event area of Hard mode is in the Hard map";
  EXPECT_TRUE(GameData::eventAreaList()->contains(2)) << "and in the event map";
  EXPECT_TRUE(lists.Get(3)->contains(3));
  std::size_t total = 0;
  // Counts the difficulty maps only, so area 2 adds one here although it is in the event map too.
  for (const auto& [difficulty, map] : lists) total += map->size();
  EXPECT_EQ(total, 3u) << "an area without a master area is in no map";
  EXPECT_EQ(GameData::eventAreaList()->size(), 1u);
}

TEST_F(LobbyListsTest, CoinShopsComeInReplyOrderWithThePaidShopLast) {
  // Ids 5 and 2 are not in ascending order, so a map sorted by id would fail the order check
  // below. The extension's consume_item amount of 30 is what SpRecoveryGemCost returns.
  Ok("coin_shops/list", {{"shops", {{{"id", 5}, {"items", {{{"id", 1}, {"icon_url", "http://127.0.0.1:1/a.png"}}}}},
                                    {{"id", 2}, {"items", ordered_json::array()}}}},
                         {"extensions", {{{"id", 1}, {"consume_item", {{"amount", 30}}}}}}});
  Ok("shops/list", {{"items", {{{"product_id", "p1"}}}}});
  bool done = false;
  // Starts the routine directly instead of going through the queue, so only the calls of this one
  // refresh are made.
  cache->StartRoutine(cache->CoinShopRefresh([&] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  ASSERT_TRUE(GameData::coinShopList());
  std::vector<int> ids;
  for (const auto& [id, shop] : *GameData::coinShopList()) ids.push_back(id);
  // Key 0 is the paid shop. It is not in the coin shop reply but built from shops/list, which is
  // why this refresh needs both replies.
  EXPECT_EQ(ids, (std::vector<int>{5, 2, 0}));
  EXPECT_EQ(GameData::coinShopList()->Get(0)->shop_name(), GameData::kGemShopName);
  EXPECT_EQ(GameData::SpRecoveryGemCost(), 30);
  EXPECT_FALSE(cache->isRequestQueued({ApiKind::CoinShopList}));
}

// What the shop lists hand to the lobby's picture caches, one entry per call.
struct RecordingPictures : Ostrel::Network::Lists::IShopPictures {
  using Urls = std::vector<std::string>;
  std::vector<Urls> coinShopIcons, shopIcons;
  std::vector<std::vector<std::int32_t>> exchangeTabs;

  // Serves both item types, as each has an icon_url. The addresses are copied, so the record does
  // not depend on the items later.
  template <class T>
  static Urls Of(const std::vector<std::shared_ptr<T>>& items) {
    Urls urls;
    for (const auto& item : items) urls.push_back(item->icon_url);
    return urls;
  }
  void UpdateCoinShopIcons(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityCoinShopItemObject>>& items) override {
    coinShopIcons.push_back(Of(items));
  }
  void UpdateShopIcons(const std::vector<std::shared_ptr<Ostrel::Network::Models::EntityShopItem>>& items) override {
    shopIcons.push_back(Of(items));
  }
  void UpdateExchangeShopTabs(const std::vector<std::int32_t>& shopIds) override { exchangeTabs.push_back(shopIds); }
};

TEST_F(LobbyListsTest, TheShopListsHandEveryProductIconAndExchangeShopToTheLobbysPictures) {
  auto pictures = std::make_shared<RecordingPictures>();
  // The pictures go into the slot before either refresh starts, so no hand-over can be missed.
  app::ServiceSlot<Ostrel::Network::Lists::IShopPictures>::Set(pictures);
  Ok("coin_shops/list", {{"shops", {{{"id", 5}, {"items", {{{"id", 1}, {"icon_url", "a.png"}}, {{"id", 2}, {"icon_url", "b.png"}}}}},
                                    {{"id", 2}, {"items", {{{"id", 3}, {"icon_url", "c.png"}}}}}}}});
  Ok("shops/list", {{"items", {{{"product_id", "p1"}, {"icon_url", "gem.png"}}}}});
  // Each entry wraps its shop in an object of its own; the id passed on is the inner one, first 9
  // and then 4.
  Ok("exchange_shops/list", {{"shops", {{{"shop", {{"id", 9}}}}, {{"shop", {{"id", 4}}}}}}});
  bool done = false;
  cache->StartRoutine(cache->CoinShopRefresh([&] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  // The flag is used twice. Left at true, it would end the second wait at once, before the
  // exchange shops have arrived.
  done = false;
  cache->StartRoutine(cache->ExchangeShopRefresh([&] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));

  using Urls = RecordingPictures::Urls;
  // Shop 5 has two products and shop 2 has one. A single inner list with all three means one call,
  // where a call per shop would give two lists.
  EXPECT_EQ(pictures->coinShopIcons, (std::vector<Urls>{{"a.png", "b.png", "c.png"}})) << "every coin shop's products at once";
  EXPECT_EQ(pictures->shopIcons, (std::vector<Urls>{{"gem.png"}}));
  EXPECT_EQ(pictures->exchangeTabs, (std::vector<std::vector<std::int32_t>>{{9, 4}})) << "in reply order";
}

TEST_F(LobbyListsTest, SpendingCountersTakeANullLimitAsZero) {
  // Makes the null visible: if a null limit were skipped instead of stored as zero, 99 would still
  // be there afterwards.
  GameData::SetGemUsageLimit(99);
  Ok("shops/list", {{"shop_usage", 1200}, {"shop_usage_limit", nullptr}, {"owned_pay_coin", 40}, {"owned_pay_coin_limit", 500}});
  bool done = false;
  cache->StartRoutine(cache->ShopListUsageRefresh([&] { done = true; }));
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(GameData::GemUsage(), 1200);
  EXPECT_EQ(GameData::GemUsageLimit(), 0);
  EXPECT_EQ(GameData::OwnedPayCoin(), 40);
  EXPECT_EQ(GameData::OwnedPayCoinLimit(), 500);
}

TEST_F(LobbyListsTest, OrderAreasSplitByTypeAndKeepTheClosedMissions) {
  // All three areas have mode 1, so the type alone must split them. Just one of the three may
  // count as ordinary, and type 4 sends area 202 to the limited list.
  Areas({{201, 2, 1}, {202, 4, 1}, {203, 3, 1}});
  Ok("orders/list", {{"list", {{{"area_id", 201}}, {{"area_id", 202}}, {{"area_id", 203}}}},
                     {"closed_missions", {{{"id", 7}}}}});
  cache->Request(ApiKind::OrderList);
  bool done = false;
  cache->Refresh([&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(GameData::ordinaryOrderAreaList()->size(), 1u);
  EXPECT_TRUE(GameData::limitedOrderAreaList()->contains(202));
  // The closed missions stand beside the list in the reply, not inside an area, and are kept
  // separately from the area maps.
  ASSERT_TRUE(GameData::ClosedOwnerMissionList());
  EXPECT_EQ(GameData::ClosedOwnerMissionList()->size(), 1u);
}

}  // namespace

namespace {

TEST_F(LobbyListsTest, ALoginAfterTheTutorialRefreshesEveryList) {
  // The reply marks the tutorial as done, the condition under which this login queues the lists.
  server.Script(kApi + "users/login.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message", {{"user", {{"id", "u1"}}}, {"user_private", {{"tutorial_done_flg", true}}}}}}));
  // Empty messages are enough: a successful call takes its kind off the queue even when it brings
  // no list.
  for (const char* path : {"stories/list", "orders/list", "friends/list", "coin_shops/list", "exchange_shops/list",
                           "users/badge_list"})
    server.Always(kApi + path + ".mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", ordered_json::object()}}));
  // Two refreshes read this path, the coin shops for the paid shop and the usage refresh for the
  // spending counters, so it must answer more than once.
  server.Always(kApi + "shops/list.mpac", ScriptedReply::MsgPack({{"error_code", 0}, {"message", ordered_json::object()}}));
  Ostrel::Network::Api::Users::Requests::Login request;
  request.user_id = "u1";
  Ostrel::Network::Api::Users::Login call(std::move(request));
  // Run ends with the login call itself. The refresh it sets off is a separate routine that goes
  // on in later frames, so the queue is still filled at the check below.
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess());
  EXPECT_FALSE(APIResponseCache::isRequestQueueEmpty()) << "all seven kinds queued";
  // The test has no end callback to wait for, as the login starts the refresh, so the emptied
  // queue is the sign that it is through.
  ASSERT_TRUE(StepUntil([&] { return APIResponseCache::isRequestQueueEmpty(); }));
  EXPECT_TRUE(Requested("users/badge_list"));
  EXPECT_TRUE(Requested("exchange_shops/list"));
}

}  // namespace
