// The product's battle scene: loading "SceneBattle" composes the battle from the shared store's
// description and plays it on auto play over the fixture bundles to its Quit.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/SharedObject.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/BattleScene.h"
#include "battle/resources/BattleResources.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/Scene.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/battle/resources/FixtureBattleBundles.h"
#include "tests/battle/resources/ReadyStartup.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"
#include "battle/actors/TargetUtility.h"
#include "battle/resources/ActorAssets.h"
#include "tests/support/WholeBattleFakes.h"
#include "battle/actors/ActorManager.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionBalancer.h"

namespace Battle::Presentation {
namespace {

// Counts the openings and does not run the callback, so a failed download is not confirmed on its
// own and shows up as a count above zero.
class NoDialog : public AssetBundles::IAssetBundleRetryDialog {
 public:
  void OpenOk(const std::string&, const std::string&, std::function<void()>) override { ++opened; }
  int opened = 0;
};

// Plays whole battles from served bundles. StartClient must succeed before Play, since it starts
// the bundle manager and registers the scene and the services the battle needs.
class BattleSceneTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Also collects the bundle names, which the win test uses to check that each bundle was given
    // back.
    testing::ServeFixtureBattleBundles(tmp_.Path(), server_, true, &bundleNames_);
    BattleScene::SetStandInSeconds(0.25f);
  }
  void TearDown() override {
    // The seed is static as well and would carry over into the next test; an empty optional
    // removes it.
    BattleScene::SetSeed(std::nullopt);
    BattleScene::SetStandInSeconds(1.0f);
    EngineTest::TearDown();
  }

  // A started client with its bundle manager, and the controllers' side of a created battle.
  void StartClient() {
    // Set before GetPlatformName is asked for the name that Initialize gets.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    // The cache holds a plain pointer to http_ and writes below tmp_, so both must exist for as
    // long as it is used.
    AssetBundles::AssetBundleManager::SetDownloader(std::make_shared<platform::BundleCache>(tmp_.Path() / "cache", &http_));
    dialog_ = std::make_shared<NoDialog>();
    app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog_);
    AssetBundles::AssetBundleManager::AllClear(true);
    AssetBundles::AssetBundleManager::SetSourceAssetBundleURL(server_.BaseUrl() + "/1/");
    auto op = AssetBundles::AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName());
    // Downloads need frames and network time in turn, so each pass gives both. The limit turns a
    // download that does not end into a failed assertion rather than a hang.
    for (int i = 0; i < 3000 && !op->IsDone(); ++i) {
      engine::FrameDriver::Step(1.0f / 30.0f);
      http_.Wait(2);
    }
    // A fatal assertion leaves only this helper, not the test that called it. That is why the
    // tests check HasFatalFailure right after StartClient.
    ASSERT_TRUE(op->IsDone());
    battle_test::StartUpAtOnce();
    app::ServiceSlot<IBattleControllerBackend>::Set(std::make_shared<testing::InstantBackend>());
    app::ServiceSlot<IGameManager>::Set(std::make_shared<testing::InstantGameManager>());
    BattleScene::RegisterScene();
  }

  // The fixture's battle with a party of `hp` and enemies of `enemyHp` hit points each.
  static std::shared_ptr<BattleInfo> Description(int32_t hp, int32_t attack, int32_t enemyHp, int32_t enemyAttack) {
    // A new object on each call, so a second battle starts from full hit points and not from what
    // the first one left.
    auto info = std::make_shared<BattleInfo>(testing::FixtureBattleInfo());
    info->id = 9100;
    for (ActorInfo& c : info->characters) {
      c.data.parameter.hp = hp;
      c.data.parameter.attack = attack;
      c.data.parameter.defense = 100;
    }
    for (RoundInfo& round : info->rounds)
      for (ActorInfo& e : round.enemies) {
        e.data.parameter.hp = enemyHp;
        e.data.parameter.attack = enemyAttack;
        e.data.parameter.defense = 100;
      }
    return info;
  }

  // Creates the battle as the mission scene does, loads the scene and plays until it reports.
  std::optional<BattleSummary> Play(std::shared_ptr<BattleInfo> info) {
    IGameManager::SingleBattleParams params;
    params.missionID = 1201;
    BattleUtility::CreateSingleBattle(params, nullptr, nullptr);
    // Stored after CreateSingleBattle and before the scene is loaded, so the scene composes the
    // battle from this description.
    SharedObject::Set<BattleInfo>(std::move(info));
    std::optional<BattleSummary> reported;
    // The listener writes to a local variable, so it has to be removed before this function
    // returns.
    auto token = BattleScene::onFinished().Add([&reported](const BattleSummary& s) { reported = s; });
    engine::SceneManager::LoadScene(BattleScene::SCENE_NAME);
    // 40000 frames of 1/30 are about 1333 seconds. If the battle does not report by then the
    // result is empty, which the callers assert against.
    for (int i = 0; i < 40000 && !reported; ++i) {
      engine::FrameDriver::Step(1.0f / 30.0f);
      http_.Wait(1);
    }
    BattleScene::onFinished().Remove(token);
    // The leaving's count-downs end on the store.
    for (int i = 0; i < 10; ++i) engine::FrameDriver::Step(1.0f / 30.0f);
    return reported;
  }

  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::shared_ptr<NoDialog> dialog_;
  std::vector<std::string> bundleNames_;
};

TEST_F(BattleSceneTest, TheSceneComposesTheBattleAndPlaysItToAWinOnAutoPlay) {
  StartClient();
  if (HasFatalFailure()) return;
  // Set before Play loads the scene; the summary must report the same number.
  BattleScene::SetSeed(11);
  // With 5000 hit points and 900 attack against 10 and 1, the win does not hang on the random
  // numbers.
  std::shared_ptr<BattleInfo> info = Description(5000, 900, 10, 1);
  // The scene's actor builder gave the party its presentation parts, and the rounds walked the
  // standing characters to their round positions through their walk parts.
  int equipped = -1;
  int standing = 0, arrived = 0;
  // Counts at the moment the battle reports its end, while its actors can still be reached; after
  // Play returns the scene is being left.
  auto parts = BattleScene::onFinished().Add([&](const BattleSummary&) {
    ActorManager* actors = ActorManager::Instance();
    if (!actors) return;
    equipped = 0;
    for (Actor* a : actors->Characters()) {
      // All five parts are required; an actor with one missing is not counted, and the total falls
      // below the party's size.
      if (a->GetComponent<AbsorbMotionOffset>() && a->GetComponent<MotionBalancer>() &&
          a->GetSceneObject()->GetComponentInChildren<ActorWeapon>(true) && a->GetComponent<ActorMove>() &&
          a->GetComponent<ActorSwing>())
        ++equipped;
      // Only living characters are compared with their round position, so a fallen one affects
      // neither count.
      if (!a->IsAlive()) continue;
      ++standing;
      auto* move = a->GetComponent<ActorMove>();
      const engine::Vector3 to = move ? move->TargetPosition() : engine::Vector3::zero;
      // Height is left out of the comparison. The zero check keeps out an actor whose first
      // position was not set, since it would match a target that is also zero.
      if (move && std::abs(to.x - a->firstPosition.x) < 1e-4f && std::abs(to.z - a->firstPosition.z) < 1e-4f &&
          a->firstPosition != engine::Vector3::zero)
        ++arrived;
    }
  });
  const std::optional<BattleSummary> summary = Play(info);
  BattleScene::onFinished().Remove(parts);
  EXPECT_EQ(equipped, static_cast<int>(info->characters.size()));
  // Without this, the next line would pass with 0 equal to 0.
  EXPECT_GT(standing, 0);
  EXPECT_EQ(arrived, standing);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->result, 1);
  EXPECT_EQ(summary->rounds, 2);
  // Two rounds need at least one turn each.
  EXPECT_GE(summary->turns, 2);
  EXPECT_EQ(summary->seed, 11);
  EXPECT_EQ(summary->Line(), "battle: rounds 2, turns " + std::to_string(summary->turns) + ", result win, seed 11");
  // The scene keeps its last summary, so it can still be read after the listeners are gone.
  EXPECT_EQ(BattleScene::lastSummary()->Line(), summary->Line());

  // The actors came from the fixture's bundles through the scene's store, which gave all back.
  ASSERT_NE(info->characters[0].assets, nullptr);
  EXPECT_EQ(info->characters[0].assets->icon->Name(), "cc007");
  // Play steps a few more frames after the report, so the references are counted once the leaving
  // has run.
  for (const std::string& name : bundleNames_) EXPECT_EQ(testing::FixtureBundleReferences(name), 0) << name;
  EXPECT_EQ(dialog_->opened, 0);
}

// Result 2 is the loss. The summary line holds rounds, turns, result and seed, so comparing two
// lines compares the course of both battles and not just who won.
TEST_F(BattleSceneTest, AStrongerEnemyWinsAndTheSameSeedPlaysTheSameBattle) {
  StartClient();
  if (HasFatalFailure()) return;
  BattleScene::SetSeed(5);
  const std::optional<BattleSummary> first = Play(Description(300, 100, 4000, 400));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->result, 2) << first->Line();
  // The seed is not set again: 5 must still hold for the second scene, which would otherwise play
  // differently.
  const std::optional<BattleSummary> again = Play(Description(300, 100, 4000, 400));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->Line(), first->Line());
}

}  // namespace
}  // namespace Battle::Presentation

namespace Battle::Presentation {
namespace {

// Repeats the steps of Play by hand, because the battle has to be held in its first turn and then
// started turn by turn.
TEST_F(BattleSceneTest, ATutorialBattleWaitsForThePlayersStartWithAutoPlayOff) {
  StartClient();
  if (HasFatalFailure()) return;
  IGameManager::SingleBattleParams params;
  params.missionID = 1201;
  BattleUtility::CreateSingleBattle(params, nullptr, nullptr);
  // The mode is set between creating the battle and loading the scene, so it is in force when the
  // scene composes.
  IBattleManager::SetBattleMode(BattleMode::Tutorial);
  SharedObject::Set<BattleInfo>(Description(5000, 900, 10, 1));
  engine::SceneManager::LoadScene(BattleScene::SCENE_NAME);
  // The manager and its current action may not exist in the first frames, so both are checked
  // before the order is read.
  auto waiting = [] {
    TurnManager* t = TurnManager::Instance();
    return t && t->current() && t->current()->order() == TurnActionOrder::BeginTurn;
  };
  for (int i = 0; i < 20000 && !waiting(); ++i) {
    engine::FrameDriver::Step(1.0f / 30.0f);
    http_.Wait(1);
  }
  ASSERT_TRUE(waiting()) << "the first turn never came";
  BattleManager* manager = BattleManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->isFullAuto());
  // Compared again after 300 frames, which are 10 seconds without input, to show that no turn went
  // by on its own.
  const int32_t first = TurnManager::Instance()->turnCount();
  for (int i = 0; i < 300; ++i) engine::FrameDriver::Step(1.0f / 30.0f);
  EXPECT_TRUE(waiting()) << "the turn waits for the start button";
  EXPECT_EQ(TurnManager::Instance()->turnCount(), first);

  std::optional<BattleSummary> reported;
  auto token = BattleScene::onFinished().Add([&reported](const BattleSummary& s) { reported = s; });
  // Each turn is started by hand, as the start button does.
  int started = 0;
  for (int i = 0; i < 40000 && !reported; ++i) {
    TurnManager* t = TurnManager::Instance();
    // Starts a turn in whichever frame it is found waiting. The action must have left BeginTurn by
    // the next check, or one turn would be started and counted twice.
    if (t && t->current() && t->current()->order() == TurnActionOrder::BeginTurn) {
      ITurnServices::Get()->StartTurn();
      ++started;
    }
    engine::FrameDriver::Step(1.0f / 30.0f);
    http_.Wait(1);
  }
  BattleScene::onFinished().Remove(token);
  ASSERT_TRUE(reported);
  EXPECT_EQ(reported->result, 1);
  // Equal counts show that each reported turn needed its own start, also after the first one.
  EXPECT_EQ(started, reported->turns);
}

}  // namespace
}  // namespace Battle::Presentation
