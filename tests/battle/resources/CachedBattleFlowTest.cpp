// The whole battle scene, its manager and its real battle and round states, loads the fixture
// battle's bundles through the resource cache from the scripted asset server: set-up, the
// battle-start release, each round between its round-start references, the end and the leaving;
// after Quit no stage holds a reference and the cache is empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "flow/StartupInitializer.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/BattleResourceLoader.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/battle/resources/FixtureBattleBundles.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"
#include "tests/support/WholeBattle.h"

namespace Battle::testing {
namespace {

using AssetBundles::AssetBundleManager;

class CountingDialog : public AssetBundles::IAssetBundleRetryDialog {
 public:
  void OpenOk(const std::string&, const std::string&, std::function<void()>) override { ++opened; }
  int opened = 0;
};

// One strong character against one weak enemy a round: a short win.
nlohmann::json ShortBattle(int rounds) {
  nlohmann::json description = {{"id", 9100}, {"missionId", 1201}, {"seed", 7}, {"maps", {"m001", "m002"}}};
  description["characters"] = {{{"name", "Hero"}, {"id", 7}, {"memberId", 1}, {"hp", 5000}, {"attack", 900}}};
  description["rounds"] = nlohmann::json::array();
  for (int r = 0; r < rounds; ++r)
    description["rounds"].push_back(
        {{"enemies", {{{"name", "Imp " + std::to_string(r)}, {"id", 900 + r}, {"memberId", 10 + r}, {"hp", 10}, {"attack", 1}}}}});
  return description;
}

class CachedBattleFlowTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ServeFixtureBattleBundles(tmp_.Path(), server_, withSettings_, &bundleNames_);
  }

  // The client's bundle manager and the battle scene's store, on the battle's fresh world; the
  // description's entries name the fixture's models, weapons and enemy skills.
  void PrepareScene(std::shared_ptr<BattleInfo> info) {
    info_ = info;
    // What the stage references are as the scene turns ready, or as the error dialog opens.
    battle_->flow->sink = [this, record = battle_->flow->sink](const std::string& line) {
      if (record) record(line);
      if (line == "scene ready" || line.rfind("dialog ", 0) == 0) {
        heldAt_[line] = {};
        for (const std::string& name : bundleNames_)
          if (int n = FixtureBundleReferences(name)) heldAt_[line][name] = n;
      }
    };
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    AssetBundleManager::SetDownloader(std::make_shared<platform::BundleCache>(tmp_.Path() / "cache", &http_));
    dialog_ = std::make_shared<CountingDialog>();
    app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog_);
    AssetBundleManager::AllClear(true);
    AssetBundleManager::SetSourceAssetBundleURL(server_.BaseUrl() + "/1/");
    auto op = AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName());
    for (int i = 0; i < 3000 && !op->IsDone(); ++i) {
      engine::FrameDriver::Step(1.0f / 30.0f);
      http_.Wait(2);
    }
    ASSERT_TRUE(op->IsDone());
    app::StartupInitializer::SetStartupSequence([](app::StartupInitializer& self) -> engine::Routine {
      return [](app::StartupInitializer* s) -> engine::Routine {
        s->isReady = true;
        co_return;
      }(&self);
    });
    app::StartupInitializer::Startup();
    engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();

    const BattleInfo fixture = FixtureBattleInfo();
    ActorData& hero = info->characters.at(0).data;
    const ActorData& model = fixture.characters.at(0).data;
    hero.modelId = model.modelId;
    hero.resourceId = model.resourceId;
    hero.weaponShort = model.weaponShort;
    hero.weaponLong = model.weaponLong;
    hero.weaponShield = model.weaponShield;
    hero.defaultForm = model.defaultForm;
    for (RoundInfo& round : info->rounds)
      for (ActorInfo& enemy : round.enemies) {
        enemy.data.modelId = "em012";
        // The fixture's enemy skill, keeping the action the battle plays.
        for (SkillData& skill : enemy.data.activeSkills) {
          skill.id = 42;
          skill.type = SkillType::Enemy;
        }
      }
  }

  // Plays the battle with the store in its scene; false when it never quit.
  bool Play(int rounds) {
    WholeBattle::Options options;
    options.presentationSeconds = 0.25f;
    options.prepare = [this](std::shared_ptr<BattleInfo> info) { PrepareScene(std::move(info)); };
    battle_ = std::make_unique<WholeBattle>(ShortBattle(rounds), options);
    battle_->Build();
    if (!IBattleResourceLoader::Get()) return false;
    // The bundles come over the loopback server while the battle waits on them.
    for (int i = 0; i < 20000; ++i) {
      if (battle_->manager() && battle_->manager()->CurrentBattleState() == BattleState::Quit) break;
      engine::FrameDriver::Step(1.0f / 30.0f);
      http_.Wait(1);
    }
    if (!battle_->manager() || battle_->manager()->CurrentBattleState() != BattleState::Quit) return false;
    // The count-downs of the leaving end on the store.
    for (int i = 0; i < 10; ++i) engine::FrameDriver::Step(1.0f / 30.0f);
    return true;
  }

  bool Logged(const std::string& line) const {
    const auto& log = battle_->flow->log;
    return std::find(log.begin(), log.end(), line) != log.end();
  }

  void ExpectEveryReferenceBack() {
    for (const std::string& name : bundleNames_) EXPECT_EQ(FixtureBundleReferences(name), 0) << name;
    EXPECT_TRUE(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());
    auto* loader = dynamic_cast<BattleResourceLoader*>(IBattleResourceLoader::Get());
    ASSERT_NE(loader, nullptr);
    EXPECT_FALSE(loader->held().duringBattle);
    EXPECT_FALSE(loader->held().battleStart);
    EXPECT_EQ(loader->held().roundStart, 0);
  }

  void ExpectCacheEmpty() {
    EXPECT_EQ(BattleResources::GetBattleAssets(), nullptr);
    for (const char* map : {"m001", "m002"}) EXPECT_EQ(BattleResources::GetMapAssets(map), nullptr) << map;
    EXPECT_EQ(BattleResources::GetActorAssets(info_->characters.at(0).data), nullptr);
    for (const RoundInfo& round : info_->rounds)
      for (const ActorInfo& enemy : round.enemies) EXPECT_EQ(BattleResources::GetActorAssets(enemy.data), nullptr);
  }

  bool withSettings_ = true;
  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::shared_ptr<CountingDialog> dialog_;
  std::vector<std::string> bundleNames_;
  std::shared_ptr<BattleInfo> info_;
  std::unique_ptr<WholeBattle> battle_;
  std::map<std::string, std::map<std::string, int>> heldAt_;
};

TEST_F(CachedBattleFlowTest, TheBattleLoadsThroughTheCacheAndLeavesNoReferenceBehind) {
  ASSERT_TRUE(Play(2)) << battle_->Log();
  EXPECT_TRUE(Logged("win by Hero")) << battle_->Log();
  EXPECT_TRUE(Logged("scene ready"));
  // The flow services' stand-in loads and releases were not used.
  for (const char* line : {"bundles taken", "start bundles released", "during-battle bundles released", "unload all"})
    EXPECT_FALSE(Logged(line)) << line;
  EXPECT_TRUE(battle_->flow->dialogs.empty());
  EXPECT_EQ(dialog_->opened, 0);

  // Every entry got its assets from the bundles the server sent.
  for (const MapInfo& map : info_->maps) {
    ASSERT_NE(map.assets, nullptr) << map.resourceID;
    EXPECT_TRUE(map.assets->recipe) << map.resourceID;
  }
  ASSERT_NE(info_->characters[0].assets, nullptr);
  EXPECT_EQ(info_->characters[0].assets->icon->Name(), "cc007");
  EXPECT_TRUE(info_->characters[0].assets->weapon.shortModel._meshParent);
  for (size_t r = 0; r < info_->rounds.size(); ++r) {
    const std::shared_ptr<ActorAssets>& enemy = info_->rounds[r].enemies.at(0).assets;
    ASSERT_NE(enemy, nullptr) << r;
    EXPECT_EQ(enemy->icon->Name(), "ar_90" + std::to_string(r));
  }
  EXPECT_GT(server_.RequestCount("/1/Android/sprite/monsters.bundle"), 0u);

  // Once the scene is ready only the during-battle references remain: the battle-start ones
  // went back after the party and the interface were built.
  ASSERT_EQ(heldAt_.count("scene ready"), 1u);
  const std::map<std::string, int>& ready = heldAt_["scene ready"];
  EXPECT_EQ(ready.count("map/recipe.bundle"), 0u);
  EXPECT_EQ(ready.count("sprite/monsters.bundle"), 0u);
  ASSERT_EQ(ready.count("effect.bundle"), 1u);
  EXPECT_EQ(ready.at("effect.bundle"), 1);

  ExpectEveryReferenceBack();
  ExpectCacheEmpty();
}

class CachedBattleWithoutSettingsTest : public CachedBattleFlowTest {
 protected:
  CachedBattleWithoutSettingsTest() { withSettings_ = false; }
};

TEST_F(CachedBattleWithoutSettingsTest, MissingBundleSettingsShowTheErrorThenQuitWithNothingHeld) {
  // The harness answers the error dialog as it opens; the battle then quits.
  ASSERT_TRUE(Play(1)) << battle_->Log();
  EXPECT_FALSE(Logged("scene ready"));
  EXPECT_FALSE(Logged("map"));
  ASSERT_EQ(battle_->flow->dialogLog.size(), 1u);
  EXPECT_EQ(battle_->flow->dialogLog[0], std::string("dialog ") + BattleUtility::kLoadFailed);
  // Every reference the set-up took was back before the dialog opened.
  ASSERT_EQ(heldAt_.count(battle_->flow->dialogLog[0]), 1u);
  EXPECT_TRUE(heldAt_[battle_->flow->dialogLog[0]].empty());
  EXPECT_EQ(info_->characters[0].assets, nullptr);
  ExpectEveryReferenceBack();
  ExpectCacheEmpty();
}

}  // namespace
}  // namespace Battle::testing
