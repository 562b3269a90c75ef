// One mission battle end to end against the boot fixture's servers: from the hub's mission
// button through the area, mission, deck and helper to the created battle, the battle scene on
// seeded auto play to a win, the result report, the result screen and its Next, back on the
// mission list at the next mission.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/LocalAdvertisingIdentifier.h"
#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ActorEvents.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorPartsBuilder.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/flow/BattleManager.h"
#include "battle/turn/TurnManager.h"
#include "battle/presentation/BattleScene.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "flow/SceneChanger.h"
#include "flow/StartupInitializer.h"
#include "flow/StartupSteps.h"
#include "outgame/basecamp/NormalLoginBonusDialog.h"
#include "outgame/basecamp/SceneBaseCamp.h"
#include "outgame/lobby/MainInfoDialog.h"
#include "outgame/mission/DeckSelect.h"
#include "outgame/mission/HelperSelect.h"
#include "outgame/mission/MissionListSelect.h"
#include "outgame/mission/OrderList.h"
#include "outgame/mission/SelfOrderRewardPanel.h"
#include "outgame/mission/AreaListSelect.h"
#include "outgame/mission/ResultParts.h"
#include "outgame/mission/ResultScenarioMission.h"
#include "outgame/mission/SceneMission.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/support/BootFixtureServers.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"
#include "ui/QoWindow.h"

namespace {

using app::StartupInitializer;
using Battle::Presentation::BattleScene;
using Battle::Presentation::BattleSummary;
using OutGame::Mission::ResultScenarioMission;
using OutGame::Mission::SceneMission;

bool HubStartedClosingItsPopups() {
  for (auto* bonus : engine::FindObjectsOfType<OutGame::NormalLoginBonusDialog>())
    if (bonus->tapWait() && bonus->tapWait()->tapWait()) bonus->tapWait()->OnClickButton();
  for (auto* info : engine::FindObjectsOfType<OutGame::MainInfoDialog>())
    if (info->isOpened() && info->reply()) info->Close();
  OutGame::SceneBaseCamp* hub = OutGame::SceneBaseCamp::instance();
  return hub && hub->isStarted() && app::SceneChanger::isReady();
}

bool Idle(const BaseSystem::UI::QoWindow* window) {
  return window && window->GetSceneObject()->ActiveInHierarchy() && window->isOpened();
}

class MissionBattleEndToEndTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Start();
  }
  void TearDown() override {
    if (watch_) BattleScene::onFinished().Remove(watch_);
    BattleScene::SetSeed(std::nullopt);
    EngineTest::TearDown();
  }

  void Start() {
    engine::World::Reset();
    // The device clock stands still, so the battle's start time in the report is the same each run.
    platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>(kClockNow));
    engine::Application::SetPersistentDataPath(data_.Path().string());
    engine::Application::SetIsPlaying(true);
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    app::ApplicationEnvironment environment = *app::ApplicationEnvironment::Instance();
    environment.GameServer->ApiUrl = servers_.GameServerUrl();
    app::ApplicationEnvironment::SetInstance(std::move(environment));
    app::ServiceSlot<app::IAdvertisingIdentifier>::Set(std::make_shared<app::LocalAdvertisingIdentifier>());
    steps_ = app::StartupSteps::Install();
  }

  // Frames with real time between them for the network, until `done` (or `seconds`).
  bool Pump(const std::function<bool()>& done, int seconds = 20) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      NoteScene();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // A signed-in start on the fixture's account, standing in the hub.
  void ToTheHub() {
    StartupInitializer::Startup();
    ASSERT_TRUE(Pump([] { return app::GameApp::isReady(); }));
    auto* banker = data::record::RecordBanker::Instance();
    banker->userRecord()->SetUserAccount(servers_.AccountUserId(), servers_.AccountSecret());
    banker->Save(banker->userRecord());
    Start();
    StartupInitializer::Startup();
    ASSERT_TRUE(Pump([] { return app::GameApp::isReady() && StartupInitializer::Instance()->IsRunFinished(); }));
    app::SceneChanger::Next(OutGame::SceneBaseCamp::SCENE_NAME, 1.0f, false);
    ASSERT_TRUE(Pump(HubStartedClosingItsPopups));
    servers_.Game().ClearRequests();
    trace_.clear();
  }

  // From the hub's mission button through area, mission, deck and helper to the battle's start.
  void StartTheFirstMission() {
    engine::SceneObject* button = engine::SceneObject::Find("Mission");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
    button->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_TRUE(Pump([] { return SceneMission::instance() && SceneMission::instance()->isStarted(); }));
    SceneMission* scene = SceneMission::instance();
    ASSERT_TRUE(Pump([&] { return Idle(scene->areaSelect()); }));
    ASSERT_TRUE(scene->areaSelect()->OnTapRow(0));
    ASSERT_TRUE(Pump([&] { return Idle(scene->missionSelect()); }));
    ASSERT_TRUE(scene->missionSelect()->OnTapRow(0));
    EXPECT_EQ(scene->selectedMissionID(), 101);
    ASSERT_TRUE(Pump([&] { return Idle(scene->deckSelect()); }));
    scene->deckSelect()->OnTapPertnerSelect();
    ASSERT_TRUE(Pump([&] { return Idle(scene->helperSelector()); }));
    ASSERT_TRUE(scene->helperSelector()->missionStartButton()->Interactable());
    scene->helperSelector()->OnClickStart();
  }

  // The first mission won on seed 7, its result reported, up to the result screen's buttons;
  // null after a failure.
  ResultScenarioMission* WinToTheResultButtons() {
    ToTheHub();
    if (HasFatalFailure()) return nullptr;
    BattleScene::SetSeed(7);
    std::optional<BattleSummary> summary;
    watch_ = BattleScene::onFinished().Add([&summary](const BattleSummary& s) { summary = s; });
    StartTheFirstMission();
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(Pump([&] { return summary.has_value(); }, 30)) << testing::PrintToString(Calls()) << Where();
    if (!summary) return nullptr;
    trace_.push_back(summary->Line());
    EXPECT_EQ(summary->Line(), "battle: rounds 1, turns " + std::to_string(summary->turns) + ", result win, seed 7");
    EXPECT_TRUE(Pump([&] { return Called("/game_server/api/battles/result.mpac"); }));
    ResultScenarioMission* result = ResultButtonsOpen();
    EXPECT_TRUE(result != nullptr);
    return result;
  }

  // The result screen once its buttons are open (null if they never open), the offer to follow
  // the helper declined on the way: it waits for an answer, given as a tap on its cancel.
  ResultScenarioMission* ResultButtonsOpen() {
    ResultScenarioMission* result = nullptr;
    const bool open = Pump([&] {
      if (auto* offer = engine::FindObjectOfType<OutGame::Mission::PartnerFollowPanel>(); offer && offer->isOpened()) {
        trace_.push_back("follow offer declined");
        offer->OnClickCancel();
      }
      auto screens = engine::FindObjectsOfType<ResultScenarioMission>();
      result = screens.empty() ? nullptr : screens.front();
      return result && result->isButtonsOpened();
    }, 60);
    if (!open) return nullptr;
    trace_.push_back("result screen buttons open");
    return result;
  }

  // The scenes the road passes through, each once as it becomes the active one.
  void NoteScene() {
    engine::Scene* active = engine::SceneManager::GetActiveScene();
    const std::string name = active ? active->Name() : std::string();
    if (name == scene_) return;
    scene_ = name;
    if (!name.empty() && name != app::SceneChanger::BLANK_SCENE_NAME) trace_.push_back("scene " + name);
  }
  // The road's trace: the scenes, then every game call after the hub with its message (the
  // common form values left out: they carry the device and the clock). `markStart` reads the
  // battle's start time as a mark; without it the body stands as sent under the fixed clock.
  std::string Trace(bool markStart = true) const {
    std::string out;
    for (const std::string& line : trace_) out += line + "\n";
    for (const auto& r : servers_.Game().Requests()) {
      out += "call " + r.path;
      const auto body = nlohmann::ordered_json::parse(r.body, nullptr, false);
      // The battle's start time is the device's clock: it reads as a mark.
      static const std::regex started(R"(\\"started_at\\":\\"[^\\]*\\")");
      if (!body.is_discarded() && body.is_object() && body.contains("message"))
        out += " " + (markStart ? std::regex_replace(body["message"].dump(), started, R"(\"started_at\":\"(start)\")")
                                : body["message"].dump());
      out += "\n";
    }
    return out;
  }

  std::vector<std::string> Calls() const {
    std::vector<std::string> calls;
    for (const auto& r : servers_.Game().Requests()) calls.push_back(r.path);
    return calls;
  }
  bool Called(const std::string& path) const {
    for (const auto& r : servers_.Game().Requests())
      if (r.path == path) return true;
    return false;
  }

  // Where the road stands, for a failure's message.
  static std::string Where() {
    std::string where = " scene " + engine::SceneManager::GetActiveScene()->Name();
    if (Battle::BattleManager* m = Battle::BattleManager::Instance())
      where += ", battle state " + std::to_string(static_cast<int>(m->CurrentBattleState())) + ", round " +
               std::to_string(m->CurrentRound()) + " state " + std::to_string(static_cast<int>(m->CurrentRoundState()));
    if (Battle::TurnManager* t = Battle::TurnManager::Instance())
      where += ", turn " + std::to_string(t->turnCount()) + (t->current() ? " (sequence)" : " (none)");
    if (Battle::ActorManager* a = Battle::ActorManager::Instance())
      for (Battle::Actor* actor : a->Actors())
        where += ", " + actor->Name() + " hp " + std::to_string(actor->status() ? actor->status()->hp() : -1) + " state " +
                 std::to_string(actor->stateMachine() ? static_cast<int>(actor->stateMachine()->CurrentState()) : -1);
    const auto& messages = engine::Debug::Messages();
    for (size_t i = messages.size() > 30 ? messages.size() - 30 : 0; i < messages.size(); ++i)
      where += "\n  " + messages[i].text;
    return where;
  }

  static std::string Golden(const std::string& name) { return std::string(GAME_SOURCE_DIR) + "/tests/flow/data/" + name; }

  inline static const platform::DateTime kClockNow = *platform::DateTime::FromParts(2026, 6, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc);

  test_support::TempFolder data_;
  mutable test_support::BootFixtureServers servers_;
  std::shared_ptr<app::StartupSteps> steps_;
  std::vector<std::string> trace_;
  std::string scene_;
  engine::Event<const BattleSummary&>::Token watch_ = 0;
};

TEST_F(MissionBattleEndToEndTest, FromTheHubThroughASeededWinToTheNextMission) {
  ResultScenarioMission* result = WinToTheResultButtons();
  ASSERT_NE(result, nullptr);
  // The played deck's cards, drawn by the screen's set-up.
  ASSERT_EQ(result->characterPanel.size(), 3u);
  for (const auto& card : result->characterPanel) {
    ASSERT_NE(card.Get(), nullptr);
    EXPECT_EQ(card->viewMode(), OutGame::DeckSelecter::Mode::Result);
    EXPECT_EQ(card->deckNumber(), 1);
  }
  trace_.push_back("press next");
  result->OnClickNext();
  ASSERT_TRUE(Pump([] {
    SceneMission* back = SceneMission::instance();
    return back && back->isStarted() && Idle(back->missionSelect()) && app::SceneChanger::isReady();
  }, 30)) << Where() << " mission scene " << (SceneMission::instance() ? "up" : "none") << " started "
          << (SceneMission::instance() && SceneMission::instance()->isStarted()) << " list "
          << (SceneMission::instance() && Idle(SceneMission::instance()->missionSelect())) << " area "
          << (SceneMission::instance() && Idle(SceneMission::instance()->areaSelect())) << " changer "
          << app::SceneChanger::isReady();
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), SceneMission::SCENE_NAME);
  engine::testing::ExpectGoldenFile(Trace(), std::string(GAME_SOURCE_DIR) + "/tests/flow/data/mission_battle_road.golden.txt");

  // The calls of the road, in order, with what the battle sent.
  std::vector<std::string> battleCalls;
  for (const std::string& call : Calls())
    if (call.find("/battles/") != std::string::npos) battleCalls.push_back(call);
  EXPECT_EQ(battleCalls, (std::vector<std::string>{"/game_server/api/battles/supporters.mpac",
                                                   "/game_server/api/battles/create.mpac",
                                                   "/game_server/api/battles/result.mpac"}));
  for (const auto& request : servers_.Game().Requests()) {
    if (request.path == "/game_server/api/battles/create.mpac") {
      const auto message = request.JsonBody()["message"];
      EXPECT_EQ(message["mission_id"], 101);
      EXPECT_EQ(message["deck_number"], 1);
      EXPECT_EQ(message["support_user_id"], "helper-1");
    }
    if (request.path == "/game_server/api/battles/result.mpac") {
      const auto message = request.JsonBody()["message"];
      EXPECT_EQ(message["battle_id"], "btl-fixture-1");
      EXPECT_EQ(nlohmann::json::parse(message["detail"].get<std::string>())["result"], 1);
    }
  }
}

TEST_F(MissionBattleEndToEndTest, RetryOnTheResultScreenReopensTheSameMissionsDeckStep) {
  ResultScenarioMission* result = WinToTheResultButtons();
  ASSERT_NE(result, nullptr);
  trace_.push_back("press retry");
  result->OnClickRetry();
  ASSERT_TRUE(Pump([] {
    SceneMission* back = SceneMission::instance();
    return back && back->isStarted() && Idle(back->deckSelect()) && app::SceneChanger::isReady();
  }, 30)) << Where();
  EXPECT_EQ(SceneMission::instance()->selectedMissionID(), 101);
  EXPECT_FALSE(Idle(SceneMission::instance()->missionSelect()));
  engine::testing::ExpectGoldenFile(Trace(false), Golden("mission_battle_retry.golden.txt"));
}

// The server's battle against a monster the party cannot beat: a loss reports result 2 and goes
// back to the mission scene without the result screen.
TEST_F(MissionBattleEndToEndTest, ALossReportsItAndGoesBackToTheMissionSceneWithoutTheResultScreen) {
  nlohmann::ordered_json create = {{"error_code", 0},
                                   {"message",
                                    {{"error_message", ""},
                                     {"battle_id", "btl-fixture-2"},
                                     {"monsters", {{{"member_id", 10}, {"mst_monster_id", 9012}, {"level", 1}, {"wave_no", 1}}}},
                                     {"characters", {{{"mst_character_id", 3}, {"level", 5}, {"owner_type", "self"}}}}}}};
  servers_.Game().Always("/game_server/api/battles/create.mpac", test_support::ScriptedReply::MsgPack(create));
  ToTheHub();
  if (HasFatalFailure()) return;
  BattleScene::SetSeed(7);
  std::optional<BattleSummary> summary;
  watch_ = BattleScene::onFinished().Add([&summary](const BattleSummary& s) { summary = s; });
  StartTheFirstMission();
  if (HasFatalFailure()) return;

  bool resultScreen = false;
  ASSERT_TRUE(Pump([&] {
    resultScreen = resultScreen || !engine::FindObjectsOfType<ResultScenarioMission>().empty();
    return summary.has_value();
  }, 30)) << Where();
  EXPECT_EQ(summary->result, 2) << summary->Line();
  trace_.push_back(summary->Line());
  ASSERT_TRUE(Pump([&] {
    resultScreen = resultScreen || !engine::FindObjectsOfType<ResultScenarioMission>().empty();
    SceneMission* back = SceneMission::instance();
    return back && back->isStarted() && app::SceneChanger::isReady();
  }, 30)) << Where();
  EXPECT_FALSE(resultScreen);
  bool reported = false;
  for (const auto& request : servers_.Game().Requests())
    if (request.path == "/game_server/api/battles/result.mpac") {
      reported = true;
      const auto message = request.JsonBody()["message"];
      EXPECT_EQ(message["battle_id"], "btl-fixture-2");
      EXPECT_EQ(nlohmann::json::parse(message["detail"].get<std::string>())["result"], 2);
    }
  EXPECT_TRUE(reported);
  engine::testing::ExpectGoldenFile(Trace(false), Golden("mission_battle_loss.golden.txt"));
}

// The fixture's character fights with the fixture's weapon: the weapon model of its kind holds
// the normal-attack script (a motion and a hit at its start), the actor plays it on its own
// script player, and the hit it lands still wins the battle.
TEST_F(MissionBattleEndToEndTest, TheCharacterAttacksWithItsWeaponsNormalAttackScript) {
  ToTheHub();
  if (HasFatalFailure()) return;
  BattleScene::SetSeed(7);
  std::optional<BattleSummary> summary;
  watch_ = BattleScene::onFinished().Add([&summary](const BattleSummary& s) { summary = s; });
  StartTheFirstMission();
  if (HasFatalFailure()) return;

  engine::Ref<Battle::Actor> hero;
  std::vector<std::string> started;
  ASSERT_TRUE(Pump([&] {
    if (Battle::ActorManager* actors = Battle::ActorManager::Instance())
      for (Battle::Actor* actor : actors->Actors())
        if (actor->IsCharacter() && actor->events()) hero = actor;
    return static_cast<bool>(hero);
  }, 30)) << Where();
  hero->events()->onStartScript().Add([&started](Battle::ActionHeader* script) {
    started.push_back(script ? script->Name() : "(none)");
  });
  ASSERT_NE(hero->GetComponent<Battle::ActorActions>(), nullptr);
  EXPECT_TRUE(Battle::Presentation::HasAttackScript(*hero));
  auto* weapon = hero->GetSceneObject()->GetComponentInChildren<Battle::ActorWeapon>(true);
  ASSERT_NE(weapon, nullptr);
  EXPECT_FALSE(weapon->isEmptyHands());
  EXPECT_EQ(weapon->GetSceneObject()->Name().rfind("fixture_weapon", 0), 0u) << weapon->GetSceneObject()->Name();
  Battle::ActionHeader* attack =
      weapon->defaultForm() == Battle::WeaponForm::Long ? weapon->longNormalAttack() : weapon->shortNormalAttack();
  ASSERT_NE(attack, nullptr);
  EXPECT_EQ(attack->Name(), "_terminator_normal_none");
  EXPECT_EQ(attack->motions.size(), 1u);
  ASSERT_EQ(attack->skills.size(), 1u);
  EXPECT_EQ(attack->skills[0]._key, 0.0f);
  ASSERT_NE(weapon->continueHeaderFirst(), nullptr);

  ASSERT_TRUE(Pump([&] { return summary.has_value(); }, 30)) << Where();
  EXPECT_EQ(summary->result, 1) << summary->Line();
  EXPECT_NE(std::find(started.begin(), started.end(), "_terminator_normal_none"), started.end())
      << testing::PrintToString(started);
}

// The player's own order in the ordinary order area 20: placed by playing its mission 201 from
// the order list, won, and ended by the time the result screen reads the refreshed order lists;
// its reward is received there through the order result call, then the screen ends.
class OwnOrderEndToEndTest : public MissionBattleEndToEndTest {
 protected:
  void SetUp() override {
    MissionBattleEndToEndTest::SetUp();
    servers_.Game().Respond("/game_server/api/orders/list.mpac", [this](const test_support::RecordedRequest&) {
      nlohmann::ordered_json area = {{"area_id", 20},
                                     {"end_at", "2099-12-31T00:00:00Z"},
                                     {"missions", {{{"mission_id", 201}}}},
                                     {"support_missions", nlohmann::ordered_json::array()},
                                     {"owner_mission", nullptr}};
      // Reported and not yet received: the order has closed a minute before the standing clock.
      if (Called("/game_server/api/battles/result.mpac") && !received_)
        area["owner_mission"] = {{"order_mission_id", "om-1"}, {"area_id", 20}, {"mission_id", 201},
                                 {"closed_at", "2026-06-01T11:59:00Z"}};
      return test_support::ScriptedReply::MsgPack(
          {{"error_code", 0},
           {"message", {{"error_message", ""}, {"list", {area}}, {"closed_missions", nlohmann::ordered_json::array()}}}});
    });
    servers_.Game().Respond("/game_server/api/orders/result.mpac", [this](const test_support::RecordedRequest&) {
      received_ = true;
      return test_support::ScriptedReply::MsgPack(
          {{"error_code", 0},
           {"message",
            {{"error_message", ""},
             {"played_count", 0},
             {"played_users", nlohmann::ordered_json::array()},
             {"rewards", {{{"item_type", 4}, {"item_id", 0}, {"amount", 40}}}},
             {"acquire", {{"request_item_units", {{{"item_type", 4}, {"item_id", 0}, {"amount", 40}}}}}}}}});
    });
  }

  // The own order's road up to its reward received on the result screen (`result_`), as a
  // player taps it.
  void WinTheOwnOrderAndReceiveItsReward() {
    ToTheHub();
    if (HasFatalFailure()) return;
    BattleScene::SetSeed(7);
    watch_ = BattleScene::onFinished().Add([this](const BattleSummary& s) { summary_ = s; });

    // Hub → order list → the area's screen → the own order's missions → deck → helper.
    engine::SceneObject* button = engine::SceneObject::Find("Order");
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetComponent<engine::Button>(), nullptr);
    trace_.push_back("press order");
    button->GetComponent<engine::Button>()->onClick().Invoke();
    ASSERT_TRUE(Pump([] { return SceneMission::instance() && SceneMission::instance()->isStarted(); }));
    SceneMission* scene = SceneMission::instance();
    ASSERT_TRUE(Pump([&] { return Idle(scene->orderSelect()); })) << Where();
    // Nothing remembered opens the limited orders' tab; area 20 is an ordinary order.
    EXPECT_EQ(scene->orderSelect()->orderType(), OutGame::Mission::OrderTabKind::Limited);
    EXPECT_TRUE(scene->orderSelect()->entries().empty());
    trace_.push_back("press ordinary orders");
    scene->orderSelect()->SelectTab(OutGame::Mission::OrderTabKind::Ordinary);
    ASSERT_TRUE(Pump([&] { return Idle(scene->orderSelect()) && scene->orderSelect()->entries().size() == 1; })) << Where();
    ASSERT_TRUE(scene->orderSelect()->OnTapRow(0));
    ASSERT_TRUE(Pump([&] { return Idle(scene->areaSelect()); })) << Where();
    trace_.push_back("press own order");
    scene->orderSelfStatus()->OnClickSelfOrder();
    ASSERT_TRUE(Pump([&] { return Idle(scene->missionSelect()); })) << Where();
    ASSERT_TRUE(scene->missionSelect()->OnTapRow(0));
    EXPECT_EQ(scene->selectedMissionID(), 201);
    ASSERT_TRUE(Pump([&] { return Idle(scene->deckSelect()); })) << Where();
    scene->deckSelect()->OnTapPertnerSelect();
    ASSERT_TRUE(Pump([&] { return Idle(scene->helperSelector()); })) << Where();
    scene->helperSelector()->OnClickStart();

    ASSERT_TRUE(Pump([&] { return summary_.has_value(); }, 30)) << testing::PrintToString(Calls()) << Where();
    trace_.push_back(summary_->Line());
    ASSERT_EQ(summary_->result, 1) << summary_->Line();
    result_ = ResultButtonsOpen();
    ASSERT_TRUE(result_ != nullptr) << Where();
    ResultScenarioMission* result = result_;

    // The order has ended: the reward, not a retry; no next mission for an order.
    EXPECT_TRUE(result->Item(Buttons::RewardReceive)->ActiveSelf());
    EXPECT_FALSE(result->Item(Buttons::Retry)->ActiveSelf());
    EXPECT_FALSE(result->Item(Buttons::Next)->ActiveSelf());
    EXPECT_TRUE(result->Item(Buttons::_MissionText)->ActiveSelf());
    ASSERT_TRUE(result->missionData().has_value());
    ASSERT_NE(result->missionData()->orderMission(), nullptr);
    EXPECT_EQ(result->missionData()->orderMission()->order_mission_id, "om-1");

    trace_.push_back("press reward receive");
    result->OnClickRewardReceive();
    OutGame::Mission::SelfOrderRewardPanel* panel = nullptr;
    ASSERT_TRUE(Pump([&] {
      panel = engine::FindObjectOfType<OutGame::Mission::SelfOrderRewardPanel>();
      return panel && panel->isSuccess() && panel->isOpened();
    })) << Where();
    trace_.push_back("reward panel closed");
    panel->Close();
    ASSERT_TRUE(Pump([&] { return result->Item(Buttons::Retry)->ActiveSelf(); })) << Where();
    EXPECT_FALSE(result->Item(Buttons::RewardReceive)->ActiveSelf());
  }

  using Buttons = ResultScenarioMission::ResultButtons;
  std::optional<BattleSummary> summary_;
  ResultScenarioMission* result_ = nullptr;
  std::atomic<bool> received_ = false;
};


TEST_F(OwnOrderEndToEndTest, AnOwnOrdersWonBattleReceivesItsRewardOnTheResultScreen) {
  WinTheOwnOrderAndReceiveItsReward();
  if (HasFatalFailure()) return;
  ResultScenarioMission* result = result_;
  trace_.push_back("press end");
  result->OnClickQuit();
  ASSERT_TRUE(Pump([] {
    SceneMission* back = SceneMission::instance();
    return back && back->isStarted() && Idle(back->orderSelect()) && app::SceneChanger::isReady();
  }, 30)) << Where();
  EXPECT_TRUE(received_);
  // The received order has left its area: the row offers a new one.
  ASSERT_EQ(SceneMission::instance()->orderSelect()->entries().size(), 1u);
  EXPECT_EQ(SceneMission::instance()->orderSelect()->entries()[0].orderMission(), nullptr);
  engine::testing::ExpectGoldenFile(Trace(false), Golden("mission_battle_own_order.golden.txt"));
}

// Retry after the reward: straight back to the own order's deck step, not the order list.
TEST_F(OwnOrderEndToEndTest, RetryAfterTheRewardReopensTheOrdersDeckStep) {
  WinTheOwnOrderAndReceiveItsReward();
  if (HasFatalFailure()) return;
  trace_.push_back("press retry");
  result_->OnClickRetry();
  ASSERT_TRUE(Pump([] {
    SceneMission* back = SceneMission::instance();
    return back && back->isStarted() && Idle(back->deckSelect()) && app::SceneChanger::isReady();
  }, 30)) << Where();
  SceneMission* scene = SceneMission::instance();
  EXPECT_EQ(scene->selectedMissionID(), 201);
  EXPECT_EQ(scene->selectedOrderAreaID(), 20);
  EXPECT_FALSE(Idle(scene->orderSelect()));
  EXPECT_EQ(scene->orderSelfStatus()->plate(), OutGame::Mission::OrderSelfStatus::Plate::None) << "received: no own order";
  engine::testing::ExpectGoldenFile(Trace(false), Golden("mission_battle_own_order_retry.golden.txt"));
}

}  // namespace
