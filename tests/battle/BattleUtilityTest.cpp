/*
 * Drives the static battle entry points from creation through start, finish and retry, and checks
 * what reaches the backend, the callbacks and the shared objects. The fixture puts a fake backend
 * and a fake game manager into the service slots before each test body. A call then goes through
 * the utility to the controller of the chosen kind and on to the fake, which answers before
 * returning. Results can therefore be checked on the next line, and frames are stepped just where
 * a controller change or a scene load is involved. Mode, mission id, controller and shared records
 * are global state, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/LocalBattleController.h"
#include "battle/flow/MasterBattleController.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/SingleBattleController.h"
#include "battle/flow/TutorialBattleController.h"
#include "engine/Scene.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::BattleInfo;
using Battle::BattleMode;
using Battle::BattleUtility;
using Battle::IBattleManager;
using Battle::INetworkBattleController;

// Answers every request at once, recording which controller asked for which mission.
class FakeBackend : public Battle::IBattleControllerBackend {
 public:
  std::vector<int64_t> created;
  // Create, start and finish all append here, while created grows on create alone, so the two
  // lists stop lining up by index after a start or finish. The pointers are for comparing:
  // switching kinds destroys a controller that may still be listed.
  std::vector<INetworkBattleController*> askedBy;
  // Affects CreateBattle alone; start and finish succeed even when this is set.
  std::optional<std::string> failWith;
  int32_t battleId = 42;

  void CreateBattle(INetworkBattleController& controller, int64_t missionId, OnCreated onSuccess,
                    OnError onError) override {
    created.push_back(missionId);
    askedBy.push_back(&controller);
    // The request is recorded before this exit, so a refused mission still shows up in created. An
    // empty created therefore proves that the backend was never asked.
    if (failWith) return onError(*failWith);
    BattleInfo info;
    info.id = battleId;
    onSuccess(info);
  }
  void StartBattle(INetworkBattleController& controller, OnStarted onSuccess, OnError) override {
    askedBy.push_back(&controller);
    onSuccess();
  }
  void FinishBattle(INetworkBattleController& controller, OnFinished onSuccess, OnError) override {
    askedBy.push_back(&controller);
    onSuccess(Battle::BattleRewardData{});
  }
};

class FakeGameManager : public Battle::IGameManager {
 public:
  // Differs from the deck 2 that Mission() passes, so a test can tell which source a controller's
  // deck number came from.
  int32_t LastFocusDeckNumber() const override { return 3; }
};

class BattleUtilityTest : public engine::testing::EngineTest {
 protected:
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  // Collects across the whole test in order of arrival, so each check compares the full list so
  // far, not just the latest text.
  std::vector<std::string> errors;
  std::vector<int32_t> createdIds;

  void SetUp() override {
    EngineTest::SetUp();
    app::ServiceSlot<Battle::IBattleControllerBackend>::Set(backend);
    app::ServiceSlot<Battle::IGameManager>::Set(std::make_shared<FakeGameManager>());
  }
  BattleUtility::OnCreated OnCreated() {
    return [this](const BattleInfo& info) { createdIds.push_back(info.id); };
  }
  BattleUtility::OnError OnError() {
    return [this](const std::string& text) { errors.push_back(text); };
  }
  static Battle::IGameManager::SingleBattleParams Mission(int32_t id) {
    Battle::IGameManager::SingleBattleParams params;
    params.missionID = id;
    params.deckNumber = 2;
    params.helperID = "helper-1";
    params.orderMissionID = "order-9";
    return params;
  }
};

TEST_F(BattleUtilityTest, AMissionBattleHandsTheParametersToTheMissionControllerAndStoresTheBattle) {
  BattleUtility::CreateSingleBattle(Mission(1201), OnCreated(), OnError());
  EXPECT_EQ(IBattleManager::battleMode(), BattleMode::Basic);
  EXPECT_EQ(BattleUtility::missionId(), 1201);
  auto* single = Battle::SingleBattleController::Instance();
  ASSERT_NE(single, nullptr);
  EXPECT_EQ(BattleUtility::controller(), single);
  EXPECT_EQ(single->deckNumber, 2);
  EXPECT_EQ(single->helperUserId, "helper-1");
  EXPECT_EQ(single->orderMissionId, "order-9");
  EXPECT_EQ(backend->created, (std::vector<int64_t>{1201}));
  EXPECT_EQ(createdIds, (std::vector<int32_t>{42}));
  ASSERT_TRUE(Battle::SharedObject::Get<BattleInfo>());
  EXPECT_EQ(Battle::SharedObject::Get<BattleInfo>()->id, 42);
  EXPECT_FALSE(Battle::SharedObject::Get<Battle::BattleResultData>()) << "no result record for a mission battle";
}

TEST_F(BattleUtilityTest, SwitchingKindsDestroysTheOldControllerAndTheSameKindIsReused) {
  BattleUtility::CreateTutorialBattle(Battle::TutorialMissionID::Second, OnCreated(), OnError());
  auto* tutorial = Battle::TutorialBattleController::Instance();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_EQ(tutorial->deckNumber, 3) << "the last focused deck";
  EXPECT_EQ(IBattleManager::battleMode(), BattleMode::Tutorial);
  EXPECT_EQ(BattleUtility::tutorialMissionId(), Battle::TutorialMissionID::Second);
  // The second tutorial reaches the backend as mission id 1.
  EXPECT_EQ(backend->created, (std::vector<int64_t>{1}));
  EXPECT_TRUE(Battle::SharedObject::Get<Battle::BattleResultData>());
  // Turns false once its target is destroyed, which the raw pointer cannot show; reading through
  // tutorial after the switch would be invalid.
  engine::Ref<Battle::TutorialBattleController> oldController = tutorial;

  BattleUtility::CreateSingleBattle(Mission(5), OnCreated(), OnError());
  // The check comes a frame later, so the test does not demand that the old controller be gone the
  // moment the create call returns.
  Step();
  EXPECT_FALSE(oldController) << "the tutorial controller is destroyed";
  EXPECT_EQ(Battle::TutorialBattleController::Instance(), nullptr);
  EXPECT_EQ(IBattleManager::battleMode(), BattleMode::Basic);
  auto* single = Battle::SingleBattleController::Instance();
  BattleUtility::CreateSingleBattle(Mission(6), OnCreated(), OnError());
  EXPECT_EQ(Battle::SingleBattleController::Instance(), single);
  // Looks at the last request: the pointer matches the controller made for mission 5, so mission 6
  // went through the same one.
  EXPECT_EQ(backend->askedBy.back(), single);
  EXPECT_EQ(backend->created, (std::vector<int64_t>{1, 5, 6}));
}

TEST_F(BattleUtilityTest, TheControllerSurvivesASceneLoad) {
  BattleUtility::CreateSingleBattle(Mission(7), OnCreated(), OnError());
  auto* single = Battle::SingleBattleController::Instance();
  engine::SceneManager::RegisterScene("Battle", [](engine::Scene&) {});
  ASSERT_TRUE(engine::SceneManager::LoadScene("Battle"));
  Step(2);
  EXPECT_EQ(BattleUtility::controller(), single);
  std::vector<int> finished;
  // Finishing after the load shows that the controller still works, not merely that its pointer is
  // unchanged. The local vector can be captured by reference because the fake answers within the
  // call.
  BattleUtility::FinishBattle([&](const Battle::BattleRewardData&) { finished.push_back(1); }, OnError());
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(BattleUtilityTest, WithoutAControllerTheFollowUpCallsReportTheirTexts) {
  BattleUtility::StartBattle([] { FAIL(); }, OnError());
  BattleUtility::FinishBattle([](const Battle::BattleRewardData&) { FAIL(); }, OnError());
  BattleUtility::RetryBattle(OnCreated(), OnError());
  BattleUtility::FinishBattle(nullptr, nullptr);  // no callback: nothing to tell
  EXPECT_EQ(errors, (std::vector<std::string>{"バトルの開始に失敗しました", "バトルの終了に失敗しました",
                                              "バトルの再実行に失敗しました"}));
  // The failed retry, too, stopped before asking the backend for a battle.
  EXPECT_TRUE(backend->created.empty());
}

TEST_F(BattleUtilityTest, RetryNeedsAMissionAndRecreatesIt) {
  BattleUtility::CreateTutorialBattle(Battle::TutorialMissionID::First, OnCreated(), OnError());
  BattleUtility::RetryBattle(OnCreated(), OnError());
  EXPECT_EQ(errors, (std::vector<std::string>{"バトルの再実行に失敗しました"})) << "a tutorial sets no mission";

  BattleUtility::CreateSingleBattle(Mission(88), OnCreated(), OnError());
  // The first battle got id 42, so 43 in the checks below can come from the retry alone.
  backend->battleId = 43;
  Battle::SharedObject::ResetStatic();
  BattleUtility::RetryBattle(OnCreated(), OnError());
  // The full list also holds the tutorial's mission and the first 88, hence the look at the last
  // entry.
  EXPECT_EQ(backend->created.back(), 88);
  EXPECT_EQ(createdIds.back(), 43);
  EXPECT_EQ(Battle::SharedObject::Get<BattleInfo>()->id, 43);
}

TEST_F(BattleUtilityTest, StartStoresAFreshResultRecord) {
  BattleUtility::CreateSingleBattle(Mission(3), OnCreated(), OnError());
  int started = 0;
  BattleUtility::StartBattle([&] { ++started; }, OnError());
  EXPECT_EQ(started, 1);
  // Creating a mission battle leaves no result record, so this one comes from the start.
  EXPECT_TRUE(Battle::SharedObject::Get<Battle::BattleResultData>());
}

TEST_F(BattleUtilityTest, ControllerFailuresReachTheCallerAndStoreNothing) {
  backend->failWith = "server said no";
  BattleUtility::CreateSingleBattle(Mission(3), OnCreated(), OnError());
  EXPECT_EQ(errors, (std::vector<std::string>{"server said no"}));
  EXPECT_TRUE(createdIds.empty());
  EXPECT_FALSE(Battle::SharedObject::Get<BattleInfo>());
}

TEST_F(BattleUtilityTest, WithoutABackendTheControllerReportsTheLoadFailure) {
  // Empties the slot filled in SetUp; the fixture still holds the fake, but the controller can no
  // longer find it.
  app::ServiceSlot<Battle::IBattleControllerBackend>::Clear();
  BattleUtility::CreateSingleBattle(Mission(3), OnCreated(), OnError());
  EXPECT_EQ(errors, (std::vector<std::string>{"バトルの読み込みに失敗しました"}));
}

TEST_F(BattleUtilityTest, DeveloperBattlesRunInDevelopmentBuilds) {
  BattleUtility::CreateLocalBattle(900, OnCreated(), OnError());
  EXPECT_EQ(IBattleManager::battleMode(), BattleMode::DebugLocal);
  EXPECT_NE(Battle::LocalBattleController::Instance(), nullptr);
  EXPECT_EQ(BattleUtility::missionId(), 900);
  EXPECT_TRUE(Battle::SharedObject::Get<Battle::BattleResultData>());

  Battle::MasterBattleSettings settings;
  BattleUtility::CreateMasterBattle(&settings, OnCreated(), OnError());
  EXPECT_EQ(IBattleManager::battleMode(), BattleMode::DebugMaster);
  auto* master = Battle::MasterBattleController::Instance();
  ASSERT_NE(master, nullptr);
  // The controller refers to this very object instead of a copy, so settings has to outlive its
  // use by the controller.
  EXPECT_EQ(master->masterBattleSettings.Get(), &settings);
  // CreateMasterBattle is given no mission id; the second 900 is the one CreateLocalBattle left
  // behind.
  EXPECT_EQ(backend->created, (std::vector<int64_t>{900, 900})) << "the fixed battle passes the stored mission id";
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(BattleUtility::CheckBattleEntry(), std::nullopt);
}

TEST_F(BattleUtilityTest, AReleaseBuildRefusesDeveloperBattles) {
  battletest::ResourceFolder folder("battle_utility_release");
  // This switches the test to release behaviour and has to precede the battle calls: in the test
  // above, without it, the same two developer calls succeed.
  folder.WriteEnvironment(false);
  EXPECT_EQ(BattleUtility::CheckBattleEntry(), std::string("バトルの読み込みに失敗しました"))
      << "no entry point chose a mode";
  BattleUtility::CreateLocalBattle(900, OnCreated(), OnError());
  Battle::MasterBattleSettings settings;
  BattleUtility::CreateMasterBattle(&settings, OnCreated(), OnError());
  EXPECT_EQ(errors, (std::vector<std::string>{"バトルの読み込みに失敗しました", "バトルの読み込みに失敗しました"}));
  // The refusal comes before any effect: no request sent, no mode set, no local controller made.
  EXPECT_TRUE(backend->created.empty());
  EXPECT_FALSE(IBattleManager::isBattleModeConfigured());
  EXPECT_EQ(Battle::LocalBattleController::Instance(), nullptr);

  BattleUtility::CreateSingleBattle(Mission(4), OnCreated(), OnError());
  EXPECT_EQ(BattleUtility::CheckBattleEntry(), std::nullopt);
  // Sets the mode directly, past the create functions and their refusal, so CheckBattleEntry has
  // to judge the mode itself. It passed one line earlier with the mission battle's mode.
  IBattleManager::SetBattleMode(BattleMode::DebugMaster);
  EXPECT_EQ(BattleUtility::CheckBattleEntry(), std::string("バトルの読み込みに失敗しました"))
      << "a developer mode chosen some other way does not run either";
}

}  // namespace
