// A fixture battle loads through the resource cache and the asset-bundle manager, over bundles
// packed by the project's packer and served by the scripted asset server (then from the cache):
// its stage references, battle-wide set, effects, bundle settings and maps; every reference the
// battle took is given back by its end.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/StartupInitializer.h"
#include "battle/flow/BattleInfo.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"

namespace {

using AssetBundles::AssetBundleManager;
using Battle::BattleResources;
namespace fs = std::filesystem;

class NoDialog : public AssetBundles::IAssetBundleRetryDialog {
 public:
  void OpenOk(const std::string&, const std::string&, std::function<void()>) override { ++opened; }
  int opened = 0;
};

class CountingEffectManager : public Battle::Presentation::IEffectManager {
 public:
  void AddPoolEffect(engine::Object* effectTemplate) override { pooled.insert(effectTemplate->Name()); }
  std::set<std::string> pooled;
};

// What the battle observed while it loaded.
struct Observed {
  int effectDuringRounds = -1;
  int mapRecipeAfterBattleStart = -1;
  int monstersInRound = -1;
  bool settingsMissing = true;
  bool done = false;
};

int Count(const std::string& formal) {
  std::string error;
  auto* b = AssetBundleManager::GetLoadedAssetBundle(formal, error, false);
  return b ? b->m_ReferencedCount : 0;
}

// The battle flow's calling order for one battle of two rounds.
engine::Routine LoadFixtureBattle(Battle::BattleInfo* info, Observed* seen) {
  BattleResources::ReferenceCountUpCommonAssetBundles_DuringBattle();
  BattleResources::ReferenceCountUpCommonAssetBundles_BattleStateInit();
  if (info->assets) BattleResources::SetBattleAssets(info->assets);
  else co_await BattleResources::LoadBattleAssetsAsync();
  co_await BattleResources::LoadBattleCommonAssetsAsync();
  seen->settingsMissing = BattleResources::BattleSettingsMissing();
  for (Battle::MapInfo& map : info->maps) {
    if (map.assets) continue;
    co_await BattleResources::LoadMapAssetsAsync(map.resourceID);
    map.assets = BattleResources::GetMapAssetsShared(map.resourceID);
  }
  co_await BattleResources::ReferenceCountDownCommonAssetBundles_BattleStateInit();
  seen->mapRecipeAfterBattleStart = Count("map/recipe.bundle");

  for (size_t round = 0; round < info->rounds.size(); ++round) {
    BattleResources::ReferenceCountUpCommonAssetBundles_RoundStateInit();
    co_await BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit();
    seen->effectDuringRounds = Count("effect.bundle");
    seen->monstersInRound = Count("sprite/monsters.bundle");
  }
  seen->done = true;
}

class FixtureBattleLoadTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::map<std::string, std::map<std::string, std::string>> bundles;
    for (const auto* list : {&BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit(),
                             &BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()})
      for (const auto& label : *list) bundles[*label.GetAssetBundleName()]["readme.txt"] = "stage bundle";
    for (const auto* table :
         {&BattleResources::BuffEffectAssetBundleNames(), &BattleResources::DebuffEffectAssetBundleNames()})
      for (const auto& [kind, name] : *table) bundles["effect"][name + ".prefab"] = R"({"name": ")" + name + R"("})";
    bundles["shared/effectshader"]["shader.txt"] = "effect shader";
    if (withSettings_)
      bundles["battle"]["battleassetbundlesettings.asset"] = R"({"type": "Battle.BattleAssetBundleSettings"})";
    else
      bundles["battle"]["readme.txt"] = "no settings";
    bundles["cutscene/performancesettings"]["performancesettings.asset"] =
        R"({"type": "Battle.PerformanceSettings", "fields": {"fixBuffEffectScaleKeyList": ["e001"],
           "fixBuffEffectScaleValueList": [2.0]}})";
    bundles["map/recipe"]["m001.asset"] = R"({"type": "Battle.MapRecipe", "fields": {"cameraFOV": 41}})";
    bundles["map/recipe"]["m002.asset"] = R"({"type": "Battle.MapRecipe", "fields": {"cameraFOV": 52}})";

    const fs::path served = tmp_.Path() / "served" / "Android";
    std::vector<tools::BundlePacker::BundleFile> files;
    for (const auto& [name, content] : bundles) {
      const fs::path folder = tmp_.Path() / "content" / name;
      for (const auto& [file, text] : content) test_support::WriteText(folder / file, text);
      std::vector<std::string> deps;
      if (name == "effect") deps.push_back("shared/effectshader.bundle");
      files.push_back({name + ".bundle", test_support::PackBundle(folder, served / (name + ".bundle"), deps), deps});
      bundleNames_.push_back(name + ".bundle");
    }
    std::string error;
    auto manifest = tools::BundlePacker::PackManifest(files, &error);
    ASSERT_TRUE(manifest) << error;
    tools::BundlePacker::WriteFile(served / "Android", *manifest);
    server_.ServeFolder("/1/Android/", served);
  }

  // One start of the client over the same cache folder, with a battle scene's store.
  void Start() {
    engine::World::Reset();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    AssetBundleManager::SetDownloader(std::make_shared<platform::BundleCache>(tmp_.Path() / "cache", &http_));
    dialog_ = std::make_shared<NoDialog>();
    app::ServiceSlot<AssetBundles::IAssetBundleRetryDialog>::Set(dialog_);
    effects_ = std::make_shared<CountingEffectManager>();
    app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(effects_);
    AssetBundleManager::AllClear(true);
    AssetBundleManager::SetSourceAssetBundleURL(server_.BaseUrl() + "/1/");
    auto op = AssetBundleManager::Initialize(AssetBundles::Utility::GetPlatformName());
    ASSERT_TRUE(Pump([&] { return op->IsDone(); }));
    app::StartupInitializer::SetStartupSequence([](app::StartupInitializer& self) -> engine::Routine {
      return [](app::StartupInitializer* s) -> engine::Routine {
        s->isReady = true;
        co_return;
      }(&self);
    });
    app::StartupInitializer::Startup();
    engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
    Step();
  }

  bool Pump(const std::function<bool()>& done, int frames = 3000) {
    for (int i = 0; i < frames; ++i) {
      if (done()) return true;
      Step();
      http_.Wait(2);
    }
    return done();
  }

  size_t BundleRequests() const {
    size_t n = 0;
    for (const auto& r : server_.Requests()) n += r.path != "/1/Android/Android";
    return n;
  }

  static Battle::BattleInfo FixtureInfo() {
    Battle::BattleInfo info;
    info.maps = {Battle::MapInfo{"m001", nullptr}, Battle::MapInfo{"m002", nullptr}};
    info.rounds.resize(2);
    return info;
  }

  // Runs the whole battle's loads, then its end and its leaving.
  void PlayBattle(Battle::BattleInfo& info, Observed& seen) {
    BattleResources* store = BattleResources::Instance();
    ASSERT_NE(store, nullptr);
    store->StartRoutine(LoadFixtureBattle(&info, &seen));
    ASSERT_TRUE(Pump([&] { return seen.done; }));
    for (Battle::MapInfo& map : info.maps) {
      ASSERT_NE(map.assets, nullptr) << map.resourceID;
      EXPECT_EQ(map.assets.get(), BattleResources::GetMapAssets(map.resourceID));
      ASSERT_TRUE(map.assets->recipe) << map.resourceID;
    }
    EXPECT_FLOAT_EQ(BattleResources::GetMapAssets("m001")->recipe->cameraFOV, 41);
    EXPECT_FLOAT_EQ(BattleResources::GetMapAssets("m002")->recipe->cameraFOV, 52);
    ASSERT_NE(BattleResources::GetBattleAssets(), nullptr);
    ASSERT_TRUE(BattleResources::GetBattleAssets()->performanceSettings);
    EXPECT_EQ(store->buffEffectAssets.size(), BattleResources::BuffEffectAssetBundleNames().size());
    EXPECT_EQ(store->debuffEffectAssets.size(), BattleResources::DebuffEffectAssetBundleNames().size());

    // The battle ends: the during-battle reference goes back without a wait.
    auto end = store->StartRoutine(BattleResources::ReferenceCountDownCommonAssetBundles_DuringBattle());
    ASSERT_TRUE(Pump([&] { return !end.IsRunning(); }));
    BattleResources::UnloadAll();
  }

  void ExpectEveryReferenceBack() {
    for (const std::string& name : bundleNames_) EXPECT_EQ(Count(name), 0) << name;
    EXPECT_TRUE(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());
    EXPECT_EQ(dialog_->opened, 0);
  }

  bool withSettings_ = true;
  test_support::TempFolder tmp_;
  test_support::ScriptedAssetServer server_;
  platform::HttpClient http_;
  std::shared_ptr<NoDialog> dialog_;
  std::shared_ptr<CountingEffectManager> effects_;
  std::vector<std::string> bundleNames_;
};

TEST_F(FixtureBattleLoadTest, ABattleLoadsFromTheServerThenFromTheCacheAndGivesEveryReferenceBack) {
  Start();
  Battle::BattleInfo info = FixtureInfo();
  Observed seen;
  PlayBattle(info, seen);
  EXPECT_FALSE(seen.settingsMissing);
  EXPECT_EQ(seen.mapRecipeAfterBattleStart, 0);
  EXPECT_EQ(seen.effectDuringRounds, 1);  // only the during-battle reference
  EXPECT_EQ(seen.monstersInRound, 0);
  std::set<std::string> templates;
  for (const auto* table : {&BattleResources::BuffEffectAssetBundleNames(), &BattleResources::DebuffEffectAssetBundleNames()})
    for (const auto& [kind, name] : *table) templates.insert(name);
  EXPECT_EQ(effects_->pooled, templates);
  ExpectEveryReferenceBack();
  EXPECT_GT(BundleRequests(), 0u);
  // Each bundle came down once although three stage lists name the effect bundle.
  for (const std::string& name : bundleNames_) EXPECT_LE(server_.RequestCount("/1/Android/" + name), 1u) << name;

  // The next start plays the same battle from the cache alone.
  server_.ClearRequests();
  Start();
  Battle::BattleInfo again = FixtureInfo();
  Observed seenAgain;
  PlayBattle(again, seenAgain);
  EXPECT_EQ(BundleRequests(), 0u);
  ExpectEveryReferenceBack();
}

class FixtureBattleWithoutSettingsTest : public FixtureBattleLoadTest {
 protected:
  FixtureBattleWithoutSettingsTest() { withSettings_ = false; }
};

TEST_F(FixtureBattleWithoutSettingsTest, MissingBundleSettingsLetTheLoadsEndForTheErrorPath) {
  Start();
  Battle::BattleInfo info = FixtureInfo();
  Observed seen;
  PlayBattle(info, seen);
  EXPECT_TRUE(seen.settingsMissing);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "battle bundle settings missing"));
  ExpectEveryReferenceBack();
}

}  // namespace
