// The seeded whole battle with the mission backend in place of the instant one: its course is
// the recorded one, and it finishes by reporting its result to the scripted game server.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/flow/SingleBattleController.h"
#include "net/gameserver/ApiUtility.h"
#include "net/services/NetServices.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "tests/battle/WholeBattleFixture.h"
#include "tests/net/GameServerFixture.h"
#include "tests/support/ScriptedServer.h"

namespace mission_test {
namespace {

using OutGame::Mission::BattleControllerBackend;
using OutGame::Mission::BattleControllerHost;

const std::string kDescription = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.json";
const std::string kGolden = std::string(GAME_SOURCE_DIR) + "/tests/battle/data/whole_battle.golden.txt";

class MissionWholeBattleTest : public Battle::testing::WholeBattleFixture {
 protected:
  test_support::ScriptedServer server;
};

TEST_F(MissionWholeBattleTest, FinishesThroughTheResultReport) {
  server.Always("/game_server/api/battles/result.mpac", test_support::ScriptedReply::MsgPack({{"error_code", 0}, {"message", nlohmann::json::object()}}));
  int handOvers = 0;
  auto dialogue = std::make_shared<gameservertest::RecordingDialogue>();
  Battle::testing::WholeBattle::Options options;
  options.prepare = [&](std::shared_ptr<Battle::BattleInfo> info) {
    Ostrel::Network::Services::NetServices::SetCommonDialogue(dialogue);
    Ostrel::Network::ApiUtility::Setup(server.BaseUrl(), "3");
    BattleControllerHost host;
    host.handOverRewards = [&handOvers](std::shared_ptr<Battle::BattleRewardData>) { ++handOvers; };
    BattleControllerBackend::Install(std::move(host));
    auto* single = Battle::SingleBattleController::Instance();
    ASSERT_TRUE(single);
    single->battleKey = "btl-whole";
    single->battleInfo = info;
    // What the creation would have taken: the speed was not changed in the battle.
    single->battleSpeedMode = BattleControllerBackend::BattleSpeedMode();
  };
  const std::string log = Play(kDescription, options);
  ExpectGoldenCourse(log, kGolden);
  // The result report first; after a win the mission list's refresh follows.
  ASSERT_GE(server.RequestCount(), 1u);
  const auto request = server.Requests()[0];
  EXPECT_EQ(request.path, "/game_server/api/battles/result.mpac");
  EXPECT_EQ(request.JsonBody()["message"]["battle_id"], "btl-whole");
  const auto detail = nlohmann::json::parse(request.JsonBody()["message"]["detail"].get<std::string>());
  EXPECT_EQ(detail["waves"].size(), 3u);
  EXPECT_TRUE(dialogue->shown.empty());
  EXPECT_EQ(detail["result"], 1);
  EXPECT_EQ(handOvers, 1);
  for (const auto& r : server.Requests()) EXPECT_NE(r.path, "/game_server/api/actions/option.mpac");
}

}  // namespace
}  // namespace mission_test
