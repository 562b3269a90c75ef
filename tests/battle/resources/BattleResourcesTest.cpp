/*
 * Checks the BattleResources store against a fake downloader: reference counting of the common
 * bundles per battle stage, the caches of actor, buddy and map assets, and single asset loads. The
 * fixture installs a manifest with the stage bundles and creates the store; tests then raise
 * counts, answer the downloads, step frames and look at what is still loaded. Raising a count is a
 * plain call, while lowering it is a routine that has to run on the store and can take several
 * frames. The effect bundle belongs to more than one stage and brings a dependency with it, which
 * makes it the main probe for balanced counts.
 */
#include "battle/resources/BattleResources.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "data/battle/ActorData.h"
#include "battle/flow/BuddyData.h"
#include "battle/flow/IRoundResources.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/SkillAssets.h"
#include "engine/TextAsset.h"
#include "tests/data/assetbundles/AssetBundleTestSupport.h"
#include "tests/battle/resources/ReadyStartup.h"

namespace {

using Battle::BattleResources;

// The order matters, as the stage list test compares whole vectors. "effect" stands in this list
// and in kRoundStart, so code that walks both meets it twice.
const std::vector<std::string> kBattleStart = {
    "map/recipe",        "character/f_motion",      "character/motion",     "character/common/weaponsettings",
    "weapon/recipe",     "actionheader/character",  "actionheader/npc",     "skill/ability",
    "skill/burst",       "sprite/characters",       "sprite/icons/characters", "sprite/icons/buddies",
    "sprite/largecharacters", "sprite/buddies",     "cutscene/performancesettings",
    "character/personvoicesettings", "effect"};
const std::vector<std::string> kRoundStart = {"skill/enemy", "sprite/monsters", "effect"};

class BattleResourcesTest : public assetbundles_test::ManagerTest {
 protected:
  // "effect" is skipped in both loops and added once by hand, which keeps it from getting two
  // manifest entries and lets it depend on shared/shader. The store is created last, after the
  // manager is ready with that manifest.
  void SetUp() override {
    ManagerTest::SetUp();
    std::vector<engine::AssetBundleManifest::Entry> entries;
    auto add = [&](const std::string& name, std::vector<std::string> deps = {}) {
      entries.push_back({name + ".bundle", {}, std::string(64, 'a'), std::move(deps)});
    };
    for (const auto& n : kBattleStart)
      if (n != "effect") add(n);
    for (const auto& n : kRoundStart)
      if (n != "effect") add(n);
    add("effect", {"shared/shader.bundle"});
    add("shared/shader");
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
    Ready();
    BattleResources::Create(false);
  }
  // Downloads start a few at a time: answer each as it starts.
  void SucceedAll() {
    // A frame follows each batch of answers so that waiting downloads can start and be answered in
    // the next round.
    for (int round = 0; round < 12; ++round) {
      SucceedStarted();
      Step();
    }
  }
  void SucceedStarted() {
    for (const auto& list : {kBattleStart, kRoundStart})
      for (const auto& n : list)
        Answer(n + ".bundle");
    Answer("shared/shader.bundle");
  }
  // Does nothing for a bundle whose download has not started, is finished or has failed, so the
  // full name lists can be offered again in each round.
  void Answer(const std::string& name) {
    auto* state = Download(name);
    if (state && !state->done && state->error.empty()) Succeed(name);
  }
  engine::RoutineHandle Run(engine::Routine routine) {
    return BattleResources::Instance()->StartRoutine(std::move(routine));
  }
};

TEST_F(BattleResourcesTest, StageListsNameTheirBundlesInOrder) {
  auto names = [](const std::vector<BattleResources::Label>& labels) {
    std::vector<std::string> out;
    for (const auto& l : labels) out.push_back(l.GetAssetBundleName().value_or("<none>"));
    return out;
  };
  EXPECT_EQ(names(BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_BattleStateInit()), kBattleStart);
  EXPECT_EQ(names(BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_RoundStateInit()), kRoundStart);
  EXPECT_EQ(names(BattleResources::AssetBundleLabelsInfo_ForReferenceCountUpDown_DuringBattle()),
            std::vector<std::string>{"effect"});
}

// The stages overlap on "effect": the during-battle and battle-start references make 2, the
// battle-start release leaves 1, the round raises it to 2 again, and the last two releases bring
// it to 0. Bundles used by one stage only, such as map/recipe, are unloaded as soon as that stage
// lets go.
TEST_F(BattleResourcesTest, StageReferencesBalanceToZeroAfterTheBattle) {
  BattleResources::ReferenceCountUpCommonAssetBundles_DuringBattle();
  BattleResources::ReferenceCountUpCommonAssetBundles_BattleStateInit();
  Step();
  SucceedAll();
  Step(3);
  EXPECT_EQ(Count("effect.bundle"), 2);
  EXPECT_EQ(Count("map/recipe.bundle"), 1);

  auto battleStart = Run(BattleResources::ReferenceCountDownCommonAssetBundles_BattleStateInit());
  Step(2);
  EXPECT_FALSE(battleStart.IsRunning());
  EXPECT_FALSE(Loaded("map/recipe.bundle"));
  EXPECT_EQ(Count("effect.bundle"), 1);

  BattleResources::ReferenceCountUpCommonAssetBundles_RoundStateInit();
  Step();
  SucceedAll();
  Step(3);
  EXPECT_EQ(Count("effect.bundle"), 2);
  auto round = Run(BattleResources::ReferenceCountDownCommonAssetBundles_RoundStateInit());
  Step(2);
  EXPECT_FALSE(round.IsRunning());
  EXPECT_FALSE(Loaded("sprite/monsters.bundle"));

  // This drops the last reference to "effect", and its dependency shared/shader has to be unloaded
  // along with it.
  Run(BattleResources::ReferenceCountDownCommonAssetBundles_DuringBattle());
  Step(2);
  EXPECT_FALSE(Loaded("effect.bundle"));
  EXPECT_FALSE(Loaded("shared/shader.bundle"));
}

// A round's loading reaches the store through its slot while the store exists: the round-start
// references and the cached actor assets are the store's own.
TEST_F(BattleResourcesTest, TheRoundsLoadingReachesTheStoreWhileItExists) {
  Battle::IRoundResources* round = Battle::IRoundResources::Get();
  ASSERT_NE(round, nullptr);
  round->ReferenceCountUpCommonAssetBundles_RoundStateInit();
  Step();
  SucceedAll();
  Step(3);
  EXPECT_EQ(Count("effect.bundle"), 1);
  auto down = Run(round->ReferenceCountDownCommonAssetBundles_RoundStateInit());
  Step(2);
  EXPECT_FALSE(down.IsRunning());
  EXPECT_FALSE(Loaded("effect.bundle"));

  Battle::ActorData enemy;
  enemy.type = Battle::ActorType::Zako;
  enemy.memberId = 4;
  EXPECT_EQ(round->GetActorAssets(enemy), nullptr);
  // The store takes ownership; the raw pointer is kept just to compare identity afterwards.
  auto* assets = new Battle::ActorAssets();
  ASSERT_TRUE(BattleResources::Instance()->AddActorAssets(enemy, std::unique_ptr<Battle::ActorAssets>(assets)));
  EXPECT_EQ(round->GetActorAssets(enemy).get(), assets);

  // Destroying the store's scene object must also empty the slot, or a round would go on using a
  // dead store.
  engine::DestroyImmediate(BattleResources::Instance()->GetSceneObject());
  EXPECT_EQ(Battle::IRoundResources::Get(), nullptr);
}

// The release is requested before the download has been answered. The routine keeps running
// through the frames without an answer, and gives the reference back only once the bundle has
// arrived.
TEST_F(BattleResourcesTest, CountDownWaitsForABundleStillDownloading) {
  BattleResources::ReferenceCountUpCommonAssetBundles_DuringBattle();
  Step();
  auto down = Run(BattleResources::ReferenceCountDownCommonAssetBundles_DuringBattle());
  Step(3);
  EXPECT_TRUE(down.IsRunning());
  SucceedAll();
  Step(4);
  EXPECT_FALSE(down.IsRunning());
  EXPECT_FALSE(Loaded("effect.bundle"));
}

TEST_F(BattleResourcesTest, FirstDownloadListNamesEachBundleOnceWithDependencies) {
  const auto list = BattleResources::GetAssetBundles_ForTutorialDownload();
  EXPECT_EQ(std::count(list.begin(), list.end(), "effect.bundle"), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), "shared/shader.bundle"), 1);
  EXPECT_EQ(std::count(list.begin(), list.end(), "sprite/monsters.bundle"), 1);
  // 17 battle-start and 3 round-start names, minus 1 because "effect" is in both, plus 1 for
  // shared/shader: 20 entries.
  EXPECT_EQ(list.size(), kBattleStart.size() + kRoundStart.size() - 1 + 1);
}

// The player and the enemy share id 7 and memberId 3 and still must not find each other's assets.
// The enemy is keyed by memberId: sameMember differs from it only in id (99 instead of 7) and
// reaches the same entry.
TEST_F(BattleResourcesTest, ActorsAreKeyedByIdOrMemberId) {
  BattleResources* store = BattleResources::Instance();
  Battle::ActorData character;
  character.type = Battle::ActorType::Player;
  character.id = 7;
  character.memberId = 3;
  Battle::ActorData enemy;
  enemy.type = Battle::ActorType::Zako;
  enemy.id = 7;
  enemy.memberId = 3;
  Battle::ActorData sameMember = enemy;
  sameMember.id = 99;

  EXPECT_EQ(BattleResources::GetActorAssets(character), nullptr);
  auto* heroAssets = new Battle::ActorAssets();
  EXPECT_TRUE(store->AddActorAssets(character, std::unique_ptr<Battle::ActorAssets>(heroAssets)));
  EXPECT_EQ(BattleResources::GetActorAssets(enemy), nullptr);
  auto* enemyAssets = new Battle::ActorAssets();
  EXPECT_TRUE(store->AddActorAssets(enemy, std::unique_ptr<Battle::ActorAssets>(enemyAssets)));
  // A later insert under the same key keeps the first entry.
  EXPECT_FALSE(store->AddActorAssets(sameMember, std::make_unique<Battle::ActorAssets>()));
  EXPECT_EQ(BattleResources::GetActorAssets(character), heroAssets);
  EXPECT_EQ(BattleResources::GetActorAssets(sameMember), enemyAssets);

  Battle::BuddyData buddy;
  buddy.id = 5;
  buddy.linkSupport.level = 2;
  store->SetBuddyAssets(buddy, std::make_unique<Battle::SkillAssets>());
  auto* later = new Battle::SkillAssets();
  // Unlike AddActorAssets and AddMapAssets, which refuse a second entry under a key,
  // SetBuddyAssets replaces the first one.
  store->SetBuddyAssets(buddy, std::unique_ptr<Battle::SkillAssets>(later));
  EXPECT_EQ(BattleResources::GetBuddyAssets(buddy), later);
  // The link support level is part of the key, so the same buddy at level 3 has no entry.
  buddy.linkSupport.level = 3;
  EXPECT_EQ(BattleResources::GetBuddyAssets(buddy), nullptr);

  EXPECT_TRUE(store->AddMapAssets("m1", std::make_unique<Battle::MapAssets>()));
  EXPECT_FALSE(store->AddMapAssets("m1", std::make_unique<Battle::MapAssets>()));
  EXPECT_NE(BattleResources::GetMapAssets("m1"), nullptr);
  EXPECT_EQ(BattleResources::GetMapAssets("m2"), nullptr);
}

TEST_F(BattleResourcesTest, DisposeTwiceClearsEveryCache) {
  BattleResources* store = BattleResources::Instance();
  Battle::ActorData character;
  character.type = Battle::ActorType::Player;
  store->AddActorAssets(character, std::make_unique<Battle::ActorAssets>());
  store->AddMapAssets("m1", std::make_unique<Battle::MapAssets>());
  // The store object outlives UnloadAll, so Dispose can still be called on it, and clearing caches
  // that are already empty must do no harm. The getters then answer null.
  BattleResources::UnloadAll();
  store->Dispose();
  EXPECT_EQ(BattleResources::GetActorAssets(character), nullptr);
  EXPECT_EQ(BattleResources::GetMapAssets("m1"), nullptr);
  EXPECT_EQ(BattleResources::GetBattleAssets(), nullptr);
}

// Adds the finished app start-up that asset loads rely on; the counting and cache tests above do
// without it.
class BattleResourcesLoadTest : public BattleResourcesTest {
 protected:
  void SetUp() override {
    BattleResourcesTest::SetUp();
    battle_test::StartUpAtOnce();
    Step();
  }
};

// The asset is asked for as "Hello" and is still found. The text is copied inside the callback
// because the load gives its bundle reference back afterwards, and the bundle is unloaded by the
// end.
TEST_F(BattleResourcesLoadTest, SingleLoadCallsBackOnceAndGivesItsReferenceBack) {
  ASSERT_TRUE(app::GameApp::isReady());
  int calls = 0;
  std::string text;
  auto load = Run(BattleResources::LoadAssetAsync<engine::TextAsset>(
      "map/recipe", "Hello",
      [&](engine::TextAsset* t) {
        ++calls;
        text = t->Text();
      },
      nullptr));
  Step();
  Succeed("map/recipe.bundle");
  Step(4);
  EXPECT_FALSE(load.IsRunning());
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(text, "hello");
  EXPECT_FALSE(Loaded("map/recipe.bundle"));
}

// An empty asset name and a bundle path containing ".." both end the routine before a download
// starts. The callback is not run at all, not even with null, so a caller cannot count on hearing
// back.
TEST_F(BattleResourcesLoadTest, EmptyOrUnsafeNamesEndWithoutALoad) {
  int calls = 0;
  auto count = [&](engine::TextAsset*) { ++calls; };
  auto empty = Run(BattleResources::LoadAssetAsync<engine::TextAsset>("map/recipe", "", count, nullptr));
  auto unsafe = Run(BattleResources::LoadAssetAsync<engine::TextAsset>("map/../x", "hello", count, nullptr));
  Step(2);
  EXPECT_FALSE(empty.IsRunning());
  EXPECT_FALSE(unsafe.IsRunning());
  EXPECT_EQ(fake_->StartsOf(Url("map/recipe.bundle")), 0);
  EXPECT_EQ(calls, 0);
}

// The bundle arrives but holds no recipe for "m1". An entry with an empty recipe is stored anyway,
// and that entry is what lets the second load end at once, without a frame or another download.
TEST_F(BattleResourcesLoadTest, AMissingMapRecipeStillLeavesOneEntry) {
  auto first = Run(BattleResources::LoadMapAssetsAsync("m1"));
  Step();
  Succeed("map/recipe.bundle");
  Step(4);
  EXPECT_FALSE(first.IsRunning());
  Battle::MapAssets* assets = BattleResources::GetMapAssets("m1");
  ASSERT_NE(assets, nullptr);
  EXPECT_FALSE(assets->recipe);
  // Loading the same map again ends at once and keeps the entry.
  auto again = Run(BattleResources::LoadMapAssetsAsync("m1"));
  EXPECT_FALSE(again.IsRunning());
  EXPECT_EQ(BattleResources::GetMapAssets("m1"), assets);
  EXPECT_FALSE(Loaded("map/recipe.bundle"));
}

// Upper case, underscores and a dot inside a segment (blade.fbx) are fine, whereas "..", empty
// segments and a slash at either end are not. Percent signs are refused outright, so "%2e%2e", the
// URL form of "..", cannot slip by undecoded.
TEST(BattleResourceNames, OnlyNamesInsideTheBundleTreePass) {
  const struct {
    const char* name;
    bool ok;
  } cases[] = {
      {"sprite/characters", true},
      {"assets/AssetBundles/weapon/model/blade/short/0023/blade.fbx", true},
      {"F_Attack_01", true},
      {"", false},
      {"map/../secret", false},
      {"map//recipe", false},
      {"/map/recipe", false},
      {"map/recipe/", false},
      {"map/re cipe", false},
      {"map\\recipe", false},
      {"map/%2e%2e", false},
  };
  for (const auto& c : cases) EXPECT_EQ(BattleResources::IsSafeResourceName(c.name), c.ok) << c.name;
}

}  // namespace
