// Replies of a call over loopback keep the player state current before any filter sees them,
// and a filter that writes a list itself keeps the single pushes out of the way.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "net/apicore/Api.h"
#include "net/apicore/ApiFilter.h"
#include "net/apicore/clients/VyWebClient.h"
#include "net/models/CommonResponse.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"
#include "net/transport/ClientFactory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"

namespace {

using ApiCore::Api;
using namespace Ostrel::Network::Models;
using Ostrel::Network::User;
using test_support::ScriptedReply;

// The message part of the level-up reply. Fields ties each wire key to its member, and the names
// must match the keys scripted in the test below.
class LevelUpReply : public WireModel<LevelUpReply> {
 public:
  std::shared_ptr<EntityUserWeapon> user_weapon;
  std::shared_ptr<EntityUserCost> cost;
  static constexpr auto Fields() {
    return ModelFields(platform::Field("user_weapon", &LevelUpReply::user_weapon),
                       platform::Field("cost", &LevelUpReply::cost));
  }
};

class LevelUp : public ApiCore::Api<LevelUp, CommonResponse<LevelUpReply>> {
 public:
  // The attribute is written with .json, while the request reaches the server under .mpac, which
  // is the path the test has to script.
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/weapons/level_up.json"};
};

// Writes the improved weapon itself; the weapon pushes are off while its call runs.
class LevelUpWriter : public ApiCore::ApiFilter<LevelUp, ApiCore::Object, CommonResponse<LevelUpReply>> {
 public:
  // The flag is static and so applies to the record type, not to one call. It must go off before
  // the reply is read, or the weapon in it would be stored before OnResponse could see the old
  // level.
  void OnRequest(ApiCore::IApi&, const ApiCore::ModelRef&) override { EntityUserWeapon::SetCaching(false); }
  bool OnResponse(ApiCore::IApi&, const std::shared_ptr<CommonResponse<LevelUpReply>>& reply) override {
    // Both values are taken before the write below. Read after it, the level would be 12 and would
    // prove nothing about the push.
    staminaSeen = User::stamina();
    levelBeforeWrite = User::FindWeapon("w1")->level;
    User::ItemSource<EntityUserWeapon> improved(reply->message->user_weapon);
    User::RefreshWeapon(reply->message->user_weapon->id, improved);
    // Pushes come back on after the filter's own write, and the test checks this at its end.
    EntityUserWeapon::SetCaching(true);
    return false;
  }
  // Neither field can be -1 once OnResponse has read the scripted state, so a -1 in a failure
  // message means that it did not run.
  std::int32_t staminaSeen = -1;
  std::int32_t levelBeforeWrite = -1;
};

class PlayerStateOverLoopbackTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Client, base address and timeout are static settings of Api<>, so they are in place before a
    // test builds its call. The server is a member and already exists when SetUp asks for its
    // address.
    Api<>::SetClient(std::make_shared<ApiCore::Clients::VyWebClient>(VyWeb::ClientFactory::Create()));
    Api<>::SetBaseURL(server.BaseUrl());
    Api<>::SetDefaultTimeout(30);
    User::Install();
    User::SetUserId("me");
    EntityUserCost::SetCaching(true);
    EntityUserWeapon::SetCaching(true);
    // The weapon starts at level 1, the value the filter must still find. It also has to be held
    // at all, because OnResponse reads its level without a null test.
    auto held = std::make_shared<EntityUserWeapon>();
    held->id = "w1";
    held->user_id = "me";
    held->level = 1;
    User::ListSource<EntityUserWeapon> weapons(std::vector<std::shared_ptr<EntityUserWeapon>>{held});
    User::RefreshWeapons(weapons, true);
  }

  // Steps the engine until the call stops waiting, for at most ten seconds. True says that the
  // call ended, not that it succeeded, so the test asks IsSuccess separately.
  bool Run(ApiCore::ApiBase& call) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (call.KeepWaiting()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  test_support::ScriptedServer server;
};

TEST_F(PlayerStateOverLoopbackTest, ReplyUpdatesTheStateBeforeTheFiltersAndTheFilterWritesItsOwnList) {
  auto writer = std::make_shared<LevelUpWriter>();
  // The filter is added before the call is made, so that its OnRequest can turn the pushes off in
  // time.
  Api<>::AddFilter(writer);
  server.Script("/game_server/api/weapons/level_up.mpac",
                ScriptedReply::MsgPack({{"error_code", 0},
                                        {"message",
                                         {{"user_weapon", {{"id", "w1"}, {"user_id", "me"}, {"level", 12}}},
                                          {"cost", {{"amount", 33}, {"amount_limit", 50}, {"rally_time", 300}}}}}}));
  LevelUp call;
  ASSERT_TRUE(Run(call));
  ASSERT_TRUE(call.IsSuccess()) << call.Error();
  EXPECT_EQ(writer->staminaSeen, 33) << "the stamina record was stored while the reply was read";
  EXPECT_EQ(writer->levelBeforeWrite, 1) << "weapon pushes were off during the call";
  EXPECT_EQ(User::FindWeapon("w1")->level, 12) << "the filter wrote the weapon";
  EXPECT_TRUE(EntityUserWeapon::Caching());
}

}  // namespace
