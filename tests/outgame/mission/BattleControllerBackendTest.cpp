// The battle controllers' work against the scripted game server: creation, the result report
// with the option report, the rewards handed over and the lists refreshed.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "battle/flow/BattleCounter.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SingleBattleController.h"
#include "battle/flow/BattleTime.h"
#include "battle/resources/BattleAssets.h"
#include "battle/skill/SkillRecipe.h"
#include "net/lists/APIResponseCache.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/outgame/mission/MissionBattleFixture.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/StubApiCall.h"
#include "net/apicore/converters/JsonConverter.h"
#include "net/models/CommonResponse.h"

namespace mission_test {
namespace {

using Battle::BattleUtility;
using OutGame::Mission::BattleControllerBackend;
using OutGame::Mission::BattleControllerHost;
using test_support::ScriptedReply;

// Replies are scripted under these paths, and the recorded requests are compared with them to
// check which calls went out and in what order.
constexpr const char* kCreate = "/game_server/api/battles/create.mpac";
constexpr const char* kResult = "/game_server/api/battles/result.mpac";
constexpr const char* kOption = "/game_server/api/actions/option.mpac";

// Drives the controllers through BattleUtility. A test scripts the reply first, starts the call,
// and then runs frames with Until until a callback reports; the host callbacks installed here
// record the hand-over of rewards.
class BackendTest : public MissionBattleTest {
 protected:
  void SetUp() override {
    MissionBattleTest::SetUp();
    BattleControllerHost host;
    // The callbacks capture the fixture, so they are valid only while the current test is running.
    // The count and the last rewards are kept apart, so a repeated hand-over would be noticed.
    host.handOverRewards = [this](std::shared_ptr<Battle::BattleRewardData> r) {
      ++handOvers;
      handed = std::move(r);
    };
    host.isOrderMode = [this] { return orderMode; };
    BattleControllerBackend::Install(std::move(host));
    // 2017-03-02 09:05:07 on the device's wall clock (UTC+9).
    platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>(
        *platform::DateTime::FromParts(2017, 3, 2, 0, 5, 7, 0, platform::DateTimeKind::Utc), 9 * 60));
  }

  // The same values return in the expected request text, and mission 100 also as the id of the
  // finished description.
  Battle::IGameManager::SingleBattleParams Params() const {
    Battle::IGameManager::SingleBattleParams p;
    p.missionID = 100;
    p.deckNumber = 2;
    p.helperID = "h777";
    p.orderMissionID = "";
    return p;
  }

  // Creates the battle against the scripted reply; the texts reported, or the description.
  void Create(std::optional<std::string>& error, std::shared_ptr<Battle::BattleInfo>& info, int* reports) {
    // Both callbacks raise the same counter, so it tells how often the battle reported, while
    // error and info tell which way. Callers start it at 0: with an old count the wait below would
    // end at once.
    BattleUtility::CreateSingleBattle(
        Params(),
        [&info, reports](const Battle::BattleInfo& i) {
          // Copied, so the description remains available after the callback has returned.
          info = std::make_shared<Battle::BattleInfo>(i);
          ++*reports;
        },
        [&error, reports](const std::string& text) {
          error = text;
          ++*reports;
        });
    ASSERT_TRUE(Until([reports] { return *reports > 0; }));
    // A few more frames, so that a second report arriving late would still be counted.
    Step(3);
  }

  // The tests that finish a battle call this first, since the result report needs the battle key
  // and the initialized counter.
  void CreateOk() {
    server.Script(kCreate, ScriptedReply::MsgPack(ReadJson("create_reply.json")));
    std::optional<std::string> error;
    std::shared_ptr<Battle::BattleInfo> info;
    int reports = 0;
    Create(error, info, &reports);
    // A failed assertion leaves only this helper: the counter is then not initialized, and the
    // calling test goes on.
    ASSERT_TRUE(info) << error.value_or("");
    Battle::BattleCounter::Initialize(*info);
  }

  // Finishes with `result`; the error reported, if any, and how often the battle reported.
  std::optional<std::string> Finish(Ostrel::Network::Models::BattleResultType result, int* reports) {
    auto outcome = std::make_shared<Battle::BattleResultData>();
    outcome->result = result;
    // FinishBattle takes no result argument; it finds the outcome in SharedObject, so this has to
    // be set before the call.
    Battle::SharedObject::Set<Battle::BattleResultData>(outcome);
    std::optional<std::string> error;
    BattleUtility::FinishBattle(
        [reports](const Battle::BattleRewardData&) { ++*reports; },
        [&error, reports](const std::string& text) {
          error = text;
          ++*reports;
        });
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(Until([reports] { return *reports > 0; }));
    Step(3);
    // Empty when no error text came, which is also so if nothing was reported at all; callers
    // therefore check the count as well.
    return error;
  }

  Battle::SingleBattleController* Single() { return Battle::SingleBattleController::Instance(); }

  int handOvers = 0;
  std::shared_ptr<Battle::BattleRewardData> handed;
  bool orderMode = false;
};

TEST_F(BackendTest, CreationSendsTheRequestAndBuildsTheDescriptionOnce) {
  server.Script(kCreate, ScriptedReply::MsgPack(ReadJson("create_reply.json")));
  std::optional<std::string> error;
  std::shared_ptr<Battle::BattleInfo> info;
  int reports = 0;
  Create(error, info, &reports);
  EXPECT_EQ(reports, 1);
  ASSERT_TRUE(info) << error.value_or("");
  ASSERT_EQ(server.RequestCount(), 1u);
  // Comparing the dumped text fixes the order of the fields too, and shows that an empty order
  // mission id is sent as an empty string instead of being left out.
  EXPECT_EQ(server.Requests()[0].JsonBody()["message"].dump(),
            R"({"mission_id":100,"deck_number":2,"support_user_id":"h777","order_mission_id":""})");
  // The key comes from the reply and is kept on the controller, from where the result report later
  // sends it as battle_id.
  EXPECT_EQ(Single()->battleKey, "btl-7f3a");
  // Stored for the battle scene.
  ASSERT_TRUE(Battle::SharedObject::Get<Battle::BattleInfo>());
  EXPECT_EQ(Battle::SharedObject::Get<Battle::BattleInfo>()->id, 100);
  engine::testing::ExpectGoldenFile(DescribeBattle(*info), DataPath("create_reply.description.golden.txt"));
}

// Each committed reply over the fixture's player state, read as the framework reads it.
TEST_F(BackendTest, EachFixtureReplyBuildsItsDescription) {
  // No server takes part here: the reply goes through the converter and straight into
  // CreateBattleInfo, so a difference from the golden text points to the model or the description,
  // not to the call.
  for (const std::string name : {"create_reply", "create_reply_plain"}) {
    ApiCore::Converters::JsonConverter converter;
    testsupport::StubApiCall call("/game_server/api/battles/create.json");
    const std::string text = ReadJson(name + ".json").dump();
    auto model = converter.DeserializeObject(call, ApiCore::Bytes(text.begin(), text.end()),
                                             ApiCore::ModelType::Of<CommonResponse<ResponseBattleCreate>>());
    auto response = model.As<CommonResponse<ResponseBattleCreate>>();
    ASSERT_TRUE(response && response->message) << name;
    // The same mission and deck numbers as in Params, so create_reply gives the same golden text
    // here as in the test above.
    const auto info = BattleControllerBackend::CreateBattleInfo(*response->message, 100, 2);
    ASSERT_TRUE(info) << name;
    engine::testing::ExpectGoldenFile(DescribeBattle(*info), DataPath(name + ".description.golden.txt"));
  }
}

TEST_F(BackendTest, CreationFailures) {
  // The ended order mission comes back as its code; the earlier battle's key stays.
  CreateOk();
  server.Script(kCreate, ScriptedReply::MsgPack({{"error_code", 10080106}}));
  std::optional<std::string> error;
  std::shared_ptr<Battle::BattleInfo> info;
  int reports = 0;
  Create(error, info, &reports);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(info);
  // The bare code as text, with nothing around it.
  EXPECT_EQ(error, "10080106");
  EXPECT_EQ(Single()->battleKey, "btl-7f3a");

  // A member the player does not own: no description.
  auto reply = ReadJson("create_reply.json");
  // Only the second member is changed, so one unknown character is enough to lose the whole
  // description.
  reply["message"]["characters"][1]["mst_character_id"] = 77;
  // A different key makes the last check meaningful: had the failed creation stored its key,
  // btl-7f3a would be gone.
  reply["message"]["battle_id"] = "btl-other";
  server.Script(kCreate, ScriptedReply::MsgPack(reply));
  error.reset();
  // Without the reset the count would still be 1, and Create would return before the second reply
  // had arrived.
  reports = 0;
  Create(error, info, &reports);
  EXPECT_EQ(error, "Battle.Network.SingleBattleController.battleInfo == null!!!");
  EXPECT_EQ(Single()->battleKey, "btl-7f3a");
}

TEST_F(BackendTest, AFailedCreationCallReportsTheMissingDescription) {
  server.Script(kCreate, ScriptedReply::Status(500));
  std::optional<std::string> error;
  std::shared_ptr<Battle::BattleInfo> info;
  int reports = 0;
  // Called directly, because Create expects a report to come without help, while here a dialog
  // waits for an answer first.
  BattleUtility::CreateSingleBattle(Params(), [&](const Battle::BattleInfo&) { ++reports; },
                                    [&](const std::string& text) {
                                      error = text;
                                      ++reports;
                                    });
  // The framework's dialog offers a retry; cancelling it ends the call.
  ASSERT_TRUE(Until([&] { return reports > 0 || !dialogue->shown.empty(); }));
  // Repeats as long as the latest dialog can still be answered, since one press may lead to
  // another dialog. It ends with the first report.
  while (reports == 0 && !dialogue->shown.empty() && dialogue->shown.back().callback) {
    // With two or more buttons index 1 is the cancel button; a dialog with a single button can
    // only be answered with 0.
    dialogue->Press(static_cast<int>(dialogue->shown.back().buttons.size()) > 1 ? 1 : 0);
    // The outcome of this wait is ignored because the loop condition checks the count again.
    Until([&] { return reports > 0; }, std::chrono::milliseconds(500));
  }
  ASSERT_TRUE(Until([&] { return reports > 0; }));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(error, "Battle.Network.SingleBattleController.battleInfo == null!!!");
}

TEST_F(BackendTest, AWonBattleWithASpeedChangeReportsResultThenOptionThenHandsOver) {
  CreateOk();
  // The changed speed is what causes the option report; the next test leaves it alone and expects
  // none. Index 1 is sent as speed_mode 0.
  banker->battleOptionRecord()->SetBattleSpeedIndex(1);
  banker->optionRecord()->Data().SetBGMVolume(0.755f);
  auto* cache = Ostrel::Network::Lists::APIResponseCache::Instance();
  ASSERT_TRUE(cache);
  server.Script(kResult, ScriptedReply::MsgPack(ReadJson("result_reply.json")));
  server.Script(kOption, ScriptedReply::MsgPack({{"error_code", 0}}));
  // Drops the creation request, so that index 0 below is the result call.
  server.ClearRequests();
  int reports = 0;
  EXPECT_FALSE(Finish(Ostrel::Network::Models::BattleResultType::Win, &reports));
  EXPECT_EQ(reports, 1);
  const auto requests = server.Requests();
  // At least two, not exactly two, because the story list refresh may already have gone out as a
  // third request.
  ASSERT_GE(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, kResult);
  const auto result = requests[0].JsonBody()["message"];
  EXPECT_EQ(result["battle_id"], "btl-7f3a");
  // detail is JSON carried as a string inside the message, so its exact text is compared; the
  // newline matches the end of the golden file.
  engine::testing::ExpectGoldenFile(result["detail"].get<std::string>() + "\n", DataPath("result_detail.golden.txt"));
  EXPECT_EQ(requests[1].path, kOption);
  const auto option = requests[1].JsonBody()["message"];
  EXPECT_EQ(option["speed_mode"], 0);
  // 0.755 becomes 75.5 percent and is cut to 75; rounding would have given 76.
  EXPECT_EQ(option["bgm"], 75);
  EXPECT_EQ(handOvers, 1);
  ASSERT_TRUE(handed);
  EXPECT_EQ(handed->rankUpInfo->nextRank, 13);
  // The story list is queued and refreshed after the hand-over.
  EXPECT_TRUE(Until([&] { return server.RequestCount() > 2; }));
}

TEST_F(BackendTest, AWonBattleWithoutASpeedChangeSendsNoOptionReport) {
  CreateOk();
  server.Script(kResult, ScriptedReply::MsgPack(ReadJson("result_reply.json")));
  server.ClearRequests();
  int reports = 0;
  EXPECT_FALSE(Finish(Ostrel::Network::Models::BattleResultType::Win, &reports));
  for (const auto& r : server.Requests()) EXPECT_NE(r.path, kOption);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(BackendTest, ALostBattleStopsAfterTheResultCall) {
  CreateOk();
  // The speed is changed on purpose: the missing option report is then due to the loss and not to
  // an unchanged speed.
  banker->battleOptionRecord()->SetBattleSpeedIndex(1);
  server.Script(kResult, ScriptedReply::MsgPack(ReadJson("result_reply.json")));
  server.ClearRequests();
  int reports = 0;
  EXPECT_FALSE(Finish(Ostrel::Network::Models::BattleResultType::Lose, &reports));
  // Leaves time for any follow-up request, so the exact count below means that nothing else was
  // sent.
  Step(30);
  ASSERT_EQ(server.RequestCount(), 1u);
  // The string in detail has to be parsed a second time. A loss is sent as 2.
  EXPECT_EQ(nlohmann::json::parse(server.Requests()[0].JsonBody()["message"]["detail"].get<std::string>())["result"], 2);
  EXPECT_EQ(handOvers, 0);
}

TEST_F(BackendTest, AFailedResultReportIsReportedOnce) {
  CreateOk();
  server.Script(kResult, ScriptedReply::MsgPack({{"error_code", 10080103}}));
  int reports = 0;
  std::optional<std::string> error = Finish(Ostrel::Network::Models::BattleResultType::Win, &reports);
  // The framework's dialog for the code; the finish reports its own text once.
  for (int i = 0; i < 5 && reports == 0 && !dialogue->shown.empty() && dialogue->shown.back().callback; ++i) {
    dialogue->Press(0);
    Until([&] { return reports > 0; }, std::chrono::milliseconds(500));
  }
  EXPECT_EQ(reports, 1);
  ASSERT_TRUE(error);
  // rfind with position 0 tests for a prefix: the text must start with the constant, and what
  // follows it is left open.
  EXPECT_EQ(error->rfind(BattleControllerBackend::kFinishApiFailed, 0), 0u) << *error;
  EXPECT_EQ(handOvers, 0);
}

TEST_F(BackendTest, AFailedOptionReportStillHandsTheRewardsOver) {
  CreateOk();
  banker->battleOptionRecord()->SetBattleSpeedIndex(1);
  server.Script(kResult, ScriptedReply::MsgPack(ReadJson("result_reply.json")));
  // Always, not Script, so that a retry of the option call fails as well.
  server.Always(kOption, ScriptedReply::Status(500));
  // Finish is not used, because it waits for a report before any dialog could be answered.
  auto outcome = std::make_shared<Battle::BattleResultData>();
  outcome->result = Ostrel::Network::Models::BattleResultType::Win;
  Battle::SharedObject::Set<Battle::BattleResultData>(outcome);
  int reports = 0;
  BattleUtility::FinishBattle([&](const Battle::BattleRewardData&) { ++reports; }, [&](const std::string&) { ++reports; });
  // At most ten rounds, each waiting for either a report or a dialog that can be answered, so a
  // lasting failure cannot loop forever.
  for (int i = 0; i < 10 && reports == 0; ++i) {
    Until([&] { return reports > 0 || (!dialogue->shown.empty() && dialogue->shown.back().callback); });
    if (reports == 0 && !dialogue->shown.empty() && dialogue->shown.back().callback)
      dialogue->Press(static_cast<int>(dialogue->shown.back().buttons.size()) > 1 ? 1 : 0);
  }
  // Both callbacks feed this count, so it proves only that there was one report; the hand-over
  // count shows that the rewards arrived despite the failed option call.
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(BackendTest, TheDetailReportsTheSpeedTheBattleWasPlayedAt) {
  CreateOk();
  Battle::BattleTime::Initialize();
  Battle::BattleTime::SetBattleSpeed(2.0f);
  // The new speed is read back after these frames, before the battle ends.
  Step(2);
  ASSERT_EQ(Battle::BattleTime::battleSpeed(), 2.0f);
  server.Script(kResult, ScriptedReply::MsgPack({{"error_code", 0}, {"message", nlohmann::json::object()}}));
  server.ClearRequests();
  // The end state goes back to normal speed in the frame it reports.
  Battle::BattleTime::ForcedSetBattleSpeed(true);
  int reports = 0;
  Finish(Ostrel::Network::Models::BattleResultType::Lose, &reports);
  ASSERT_GE(server.RequestCount(), 1u);
  const auto detail = nlohmann::json::parse(server.Requests()[0].JsonBody()["message"]["detail"].get<std::string>());
  // The report says 2 although the live speed is back at 1.0 afterwards, so the value sent is not
  // the one in force once the reset has taken effect.
  EXPECT_EQ(detail["speed"], 2);
  EXPECT_EQ(Battle::BattleTime::battleSpeed(), 1.0f);
}

TEST_F(BackendTest, TheDescriptionCheck) {
  const std::string type = BattleControllerBackend::kSingleTypeName;
  EXPECT_EQ(BattleControllerBackend::CheckBattleInfo(type, nullptr), type + ".battleInfo == null!!!");
  Battle::BattleInfo info;
  // A description without assets passes; the parts inside are checked only once assets exist.
  EXPECT_EQ(BattleControllerBackend::CheckBattleInfo(type, &info), "");
  info.assets = std::make_shared<Battle::BattleAssets>();
  EXPECT_EQ(BattleControllerBackend::CheckBattleInfo(type, &info),
            type + ".battleInfo.assets.linkAidRecipe == null!!! Must set because used by BattleStateInit.LoadResources");
  // Filling in the recipe brings up the next message, which shows that the recipe is checked
  // before the performance settings.
  info.assets->linkAidRecipe = std::make_shared<Battle::Skill::SkillRecipe>();
  EXPECT_EQ(BattleControllerBackend::CheckBattleInfo(type, &info),
            type + ".battleInfo.assets.performanceSettings == null!!! Must set because used by BattleStateInit.LoadResources");
}

TEST_F(BackendTest, SpeedModeAndOptionValuesFromTheRecords) {
  struct Case {
    int32_t speedIndex;
    int32_t mode;
  };
  // Only index 1 gives mode 0; indexes 0 and 2 both give 1.
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{2, 1}}) {
    banker->battleOptionRecord()->SetBattleSpeedIndex(c.speedIndex);
    EXPECT_EQ(BattleControllerBackend::BattleSpeedMode(), c.mode) << c.speedIndex;
  }
  auto& data = banker->optionRecord()->Data();
  data.SetBGMVolume(0.755f);
  data.SetSEVolume(1.0f);
  data.SetVoiceVolume(0.0f);
  data.SetResolutionFlag(data::record::ResolutionRecord::high);
  data.SetShadowMode(data::record::ShadowMode::Simple);
  data.SetOptionItemFlag(data::record::OptionItemRecord::ScreenEffect, true);
  data.SetOptionItemFlag(data::record::OptionItemRecord::Notice, false);
  // The loop above left speed index 2, whose mode is 1, yet speed_mode comes out as 0: it follows
  // this argument and not the record.
  const auto request = BattleControllerBackend::CreateOptionRequest(0);
  EXPECT_EQ(request.bgm, 75);
  EXPECT_EQ(request.se, 100);
  EXPECT_EQ(request.voice, 0);
  EXPECT_EQ(request.resolution, 2);
  EXPECT_EQ(request.shadow_mode, 0);
  EXPECT_EQ(request.screen_effect, 1);
  EXPECT_EQ(request.recovery_notice, 0);
  // Not set by this test, so this is the value the fixture's record starts with.
  EXPECT_EQ(request.power_saving, 0);
  EXPECT_EQ(request.speed_mode, 0);
}

TEST_F(BackendTest, DeckPositionsFollowTheFilledSlots) {
  struct Case {
    std::optional<int32_t> a, b, c;
    std::array<int32_t, 3> positions;
  };
  // The result lists the indexes of the filled slots, moved to the front and padded with -1. Slots
  // {1, empty, 10} give {0, 2, -1}: positions 0 and 2 are filled, and the character ids themselves
  // do not appear.
  for (const Case& c : {Case{std::nullopt, 1, std::nullopt, {1, -1, -1}}, Case{1, std::nullopt, 10, {0, 2, -1}},
                        Case{1, 10, 12, {0, 1, 2}}, Case{std::nullopt, std::nullopt, std::nullopt, {-1, -1, -1}}}) {
    EntityUserDeck deck;
    deck.mst_character_id1 = c.a;
    deck.mst_character_id2 = c.b;
    deck.mst_character_id3 = c.c;
    EXPECT_EQ(BattleControllerBackend::DeckPositions(deck), c.positions);
  }
}

TEST_F(BackendTest, ErrorTextsKeepOnlyTheirFirstLine) {
  // The text ends before the first line break, so neither the headers nor the body reach the
  // player.
  EXPECT_EQ(BattleControllerBackend::PresentableError("HTTP 500\r\nX-App-Custom-Token: secret\r\n\r\n{body}"), "HTTP 500");
  // A single long line is limited too, to 200 bytes.
  EXPECT_EQ(BattleControllerBackend::PresentableError(std::string(500, 'x')).size(), 200u);
  // Never half a character.
  std::string wide;
  // Each character takes three bytes in UTF-8, 300 in all. A plain cut at 200 would leave 66 whole
  // characters and two stray bytes, so the cut has to move to a character boundary, which keeps
  // the size a multiple of three.
  for (int i = 0; i < 100; ++i) wide += "\xe3\x81\x82";
  const std::string cut = BattleControllerBackend::PresentableError(wide);
  EXPECT_EQ(cut.size() % 3, 0u);
}

}  // namespace
}  // namespace mission_test
