// A fixture battle loads through the resource cache and the asset-bundle manager, over bundles
// packed by the project's packer and served by the scripted asset server (then from the cache):
// its stage references, battle-wide set, effects, bundle settings, maps, and a character and two
// enemies with their weapons, skills and headers; every reference the battle took is given back.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "data/battle/ActorData.h"
#include "battle/flow/BattleInfo.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/actors/Actor.h"
#include "battle/turn/IEnemySkillRecipes.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/MapRecipe.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/assetbundles/IAssetBundleRetryDialog.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/bundles/BundleArchive.h"
#include "platform/bundles/BundleCache.h"
#include "platform/http/HttpClient.h"
#include "tests/battle/resources/FixtureBattleBundles.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedAssetServer.h"
#include "tests/data/assetbundles/AssetServerFixture.h"
#include "tests/battle/resources/FixtureActors.h"
#include "tests/battle/resources/ReadyStartup.h"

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
  bool failed = false;
  bool done = false;
};

int Count(const std::string& formal) { return Battle::testing::FixtureBundleReferences(formal); }

// The battle states' side for one battle of two rounds, through the installed loader.
engine::Routine LoadFixtureBattle(Battle::BattleInfo* info, Observed* seen) {
  Battle::IBattleResourceLoader* loader = Battle::IBattleResourceLoader::Get();
  bool failed = false;
  co_await loader->LoadBattle(info, [&failed] { failed = true; });
  seen->settingsMissing = BattleResources::BattleSettingsMissing();
  seen->failed = failed;
  if (failed) {
    seen->done = true;
    co_return;
  }
  // The actors and the HUD would be built here.
  co_await loader->ReleaseBattleStart();
  seen->mapRecipeAfterBattleStart = Count("map/recipe.bundle");

  for (Battle::RoundInfo& round : info->rounds) {
    co_await loader->LoadRound(&round);
    seen->effectDuringRounds = Count("effect.bundle");
    seen->monstersInRound = Count("sprite/monsters.bundle");
  }
  seen->done = true;
}

class FixtureBattleLoadTest : public assetbundles_test::AssetServerTest<NoDialog> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Battle::testing::ServeFixtureBattleBundles(tmp_.Path(), server_, withSettings_, &bundleNames_);
  }

  // One start of the client over the same cache folder, with a battle scene's store.
  void Start() {
    StartManager();
    if (HasFatalFailure()) return;
    battle_test::StartUpAtOnce();
    engine::SceneObject::Create("BattleResources")->AddComponent<BattleResources>();
    Step();
  }
  void InstallServices() override {
    effects_ = std::make_shared<CountingEffectManager>();
    app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(effects_);
  }

  static Battle::BattleInfo FixtureInfo() { return Battle::testing::FixtureBattleInfo(); }

  // Runs the whole battle's loads, then its end and its leaving.
  void PlayBattle(Battle::BattleInfo& info, Observed& seen) {
    BattleResources* store = BattleResources::Instance();
    ASSERT_NE(store, nullptr);
    store->StartRoutine(LoadFixtureBattle(&info, &seen));
    ASSERT_TRUE(Pump([&] { return seen.done; }));
    Pump([] { return false; }, 10);  // loads the actor loader started beside its routine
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

    ASSERT_EQ(info.characters.size(), 1u);
    const std::shared_ptr<Battle::ActorAssets> hero = info.characters[0].assets;
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->icon->Name(), "cc007");
    EXPECT_EQ(hero->miniIcon->Name(), "ci007");
    EXPECT_EQ(hero->fullBodySprite->Name(), "cl007");
    ASSERT_TRUE(hero->recipe);
    EXPECT_EQ(hero->recipe->SkeletonType(), Battle::ActorModelSkeletonType::Character_Female);
    EXPECT_TRUE(hero->weapon.baseRecipe);
    EXPECT_TRUE(hero->weapon.shortSettings);
    EXPECT_TRUE(hero->weapon.longSettings);
    EXPECT_TRUE(hero->weapon.shortNormalAttack);
    EXPECT_TRUE(hero->weapon.continueHeaderFirst);
    EXPECT_TRUE(hero->weapon.shortModel._meshParent);
    EXPECT_TRUE(hero->weapon.shortModel._texture);
    EXPECT_TRUE(hero->weapon.longModel._meshParent);
    EXPECT_TRUE(hero->weapon.shieldModel._meshParent);
    ASSERT_EQ(hero->skills.size(), 2u);
    for (const auto& skill : hero->skills) {
      EXPECT_TRUE(skill->recipe);
      EXPECT_TRUE(skill->actionHeader);
    }
    EXPECT_TRUE(hero->allBurstChargeActionHeader);
    ASSERT_EQ(hero->passiveSkills.size(), 2u);
    EXPECT_TRUE(hero->passiveSkills[0]->actionHeader);

    for (int round = 0; round < 2; ++round) {
      const std::shared_ptr<Battle::ActorAssets> enemy = info.rounds[round].enemies[0].assets;
      ASSERT_NE(enemy, nullptr) << round;
      EXPECT_EQ(enemy->icon->Name(), "ar_90" + std::to_string(round));
      EXPECT_FALSE(enemy->miniIcon);  // enemies have no mini icon
      EXPECT_TRUE(enemy->recipe);
      ASSERT_EQ(enemy->skills.size(), 1u);
      EXPECT_TRUE(enemy->skills[0]->recipe);
      EXPECT_TRUE(enemy->skills[0]->actionHeader);
    }
    EXPECT_EQ(info.rounds[0].enemies[0].assets, BattleResources::GetSharedActorAssets(info.rounds[0].enemies[0].data));

    // The enemy planner reads an enemy's recipes from its cached set.
    auto* enemy = engine::SceneObject::Create("enemy")->AddComponent<Battle::Actor>();
    enemy->Initialize(info.rounds[1].enemies[0].data, info.rounds[1].enemies[0].assets);
    Battle::IEnemySkillRecipes* recipes = Battle::IEnemySkillRecipes::Get();
    ASSERT_NE(recipes, nullptr);
    EXPECT_EQ(recipes->Recipe(enemy, 0), info.rounds[1].enemies[0].assets->skills[0]->recipe.get());
    EXPECT_NE(recipes->Recipe(enemy, 0), nullptr);
    EXPECT_EQ(recipes->Recipe(enemy, 1), nullptr);
    EXPECT_EQ(recipes->Recipe(enemy, -1), nullptr);

    // The battle ends: the during-battle reference goes back without a wait; then it is left.
    Battle::IBattleResourceLoader* loader = Battle::IBattleResourceLoader::Get();
    loader->EndBattle();
    EXPECT_EQ(Count("effect.bundle"), 0);
    loader->LeaveBattle();
    EXPECT_EQ(BattleResources::GetBattleAssets(), nullptr);
  }

  void ExpectEveryReferenceBack() {
    for (const std::string& name : bundleNames_) EXPECT_EQ(Count(name), 0) << name;
    EXPECT_TRUE(AssetBundleManager::GetFailedAssetBundleNamesAndErrorClear().empty());
    EXPECT_EQ(dialog_->opened, 0);
  }

  bool withSettings_ = true;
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

TEST_F(FixtureBattleWithoutSettingsTest, MissingBundleSettingsTakeTheSetUpToItsErrorPath) {
  Start();
  Battle::BattleInfo info = FixtureInfo();
  Observed seen;
  BattleResources::Instance()->StartRoutine(LoadFixtureBattle(&info, &seen));
  ASSERT_TRUE(Pump([&] { return seen.done; }));
  EXPECT_TRUE(seen.settingsMissing);
  EXPECT_TRUE(seen.failed);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "battle bundle settings missing"));
  // Nothing after the settings was loaded, and the references were given back before the error.
  EXPECT_EQ(info.maps[0].assets, nullptr);
  EXPECT_EQ(info.characters[0].assets, nullptr);
  ExpectEveryReferenceBack();
  Battle::IBattleResourceLoader::Get()->LeaveBattle();
  ExpectEveryReferenceBack();
}

TEST_F(FixtureBattleLoadTest, ABattleLeftHalfWayGivesBackWhatItTook) {
  Start();
  Battle::BattleInfo info = FixtureInfo();
  Battle::IBattleResourceLoader* loader = Battle::IBattleResourceLoader::Get();
  ASSERT_NE(loader, nullptr);
  bool failed = false;
  auto run = BattleResources::Instance()->StartRoutine(loader->LoadBattle(&info, [&failed] { failed = true; }));
  ASSERT_TRUE(Pump([&] { return !run.IsRunning(); }));
  EXPECT_FALSE(failed);
  ASSERT_NE(info.characters[0].assets, nullptr);
  EXPECT_GT(Count("map/recipe.bundle"), 0);  // the battle-start reference is still held
  loader->LeaveBattle();
  Pump([] { return false; }, 10);
  ExpectEveryReferenceBack();
  // A second leave has nothing left to give back.
  loader->LeaveBattle();
  ExpectEveryReferenceBack();
}

}  // namespace
