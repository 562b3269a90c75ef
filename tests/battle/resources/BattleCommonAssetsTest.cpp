// The cache's icons, effect templates, battle-wide set, bundle settings and voices, over packed
// bundles answered by scripted downloads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/sound/AudioManager.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/PersonVoiceSettings.h"
#include "battle/resources/BattleAssetBundleSettings.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapRecipe.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Debug.h"
#include "tests/data/assetbundles/AssetBundleTestSupport.h"
#include "tests/battle/resources/ReadyStartup.h"

namespace {

using Battle::ActorParameterType;
using Battle::BattleResources;
using Battle::StatusAilments;
using test_support::FakeBundleDownloader;
namespace fs = std::filesystem;

// Takes the place of the effect manager and notes the name of each pooled template in call order,
// so tests can check order and repeats. A null template is written down as a visible marker, which
// makes an empty slot that was passed on show up in the list.
class RecordingEffectManager : public Battle::Presentation::IEffectManager {
 public:
  void AddPoolEffect(engine::Object* effectTemplate) override {
    pooled.push_back(effectTemplate ? effectTemplate->Name() : "<none>");
  }
  std::vector<std::string> pooled;
};

std::string Prefab(const std::string& name) { return R"({"name": ")" + name + R"("})"; }

// Runs the store against the bundle manager with downloads answered by hand. A test packs content,
// makes a store, starts a routine on it and pumps frames. Without Pump no download is answered, so
// a test can also look at the state before the answers arrive.
class BattleCommonAssetsTest : public assetbundles_test::ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    std::vector<engine::AssetBundleManifest::Entry> entries;
    // Only these four bundles are listed. A request for any other name is turned down before a
    // download starts, so a test that needs a further bundle has to extend this list.
    for (const char* name : {"effect", "battle", "cutscene/performancesettings", "map/recipe"})
      entries.push_back({std::string(name) + ".bundle", {}, std::string(64, 'a'), {}});
    manifest_ = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
    Ready();
    battle_test::StartUpAtOnce();
    Step();
  }

  // Packs a bundle from (file name, text) pairs and answers its downloads with it.
  void Content(const std::string& bundle, const std::map<std::string, std::string>& files) {
    const fs::path folder = tmp_.Path() / "c" / bundle;
    for (const auto& [file, text] : files) test_support::WriteText(folder / file, text);
    // An empty file list still gives a bundle that downloads well and simply lacks the wanted
    // asset. That is a different case from a bundle with no packed file, whose download fails.
    if (files.empty()) test_support::WriteText(folder / "placeholder.txt", "-");
    // The key is the bundle's file name with its extension, the same text Pump cuts out of a URL.
    // Packing the same bundle again replaces the earlier entry.
    files_[bundle + ".bundle"] =
        test_support::PackBundle(folder, tmp_.Path() / "b" / (bundle + ".bundle")).string();
  }
  void EffectBundle(const std::vector<std::string>& names) {
    std::map<std::string, std::string> files;
    for (const auto& n : names) files[n + ".prefab"] = Prefab(n);
    Content("effect", files);
  }
  void SettingsBundle() {
    Content("battle", {{"battleassetbundlesettings.asset", R"({"type": "Battle.BattleAssetBundleSettings"})"}});
  }
  // Answers every started download: with its packed file, or a failure when it has none.
  void Pump(int frames) {
    // Each round answers the open downloads and then steps one frame. A download started during
    // that step is answered in the next round, so loads that follow one another need several
    // frames.
    for (int i = 0; i < frames; ++i) {
      for (const auto& s : fake_->started) {
        // A finished download stays in the list, so it is skipped here and not answered twice.
        if (s->done) continue;
        // Dropping the base address leaves the key of the file table: the base followed by
        // effect.bundle gives effect.bundle.
        const std::string name = s->url.substr(std::string(kBase).size());
        auto it = files_.find(name);
        if (it != files_.end()) FakeBundleDownloader::Succeed(s.get(), it->second);
        else FakeBundleDownloader::Fail(s.get(), "HTTP status 404");
      }
      Step();
    }
  }
  BattleResources* MakeStore(engine::SpriteAtlas* atlas = nullptr) {
    auto* object = engine::SceneObject::Create("BattleResources");
    auto* store = object->AddComponent<BattleResources>();
    // The atlas has to be set before the step below, because the component starts in that step and
    // would otherwise start without it.
    store->spriteAtlas = atlas;
    Step();  // starts it
    return store;
  }
  // Starts the routine on the current store, so MakeStore must have run first. The routine's first
  // part runs inside this call; some tests rely on that and check results before any step.
  engine::RoutineHandle Run(engine::Routine routine) {
    return BattleResources::Instance()->StartRoutine(std::move(routine));
  }
  static std::vector<std::string> Names(const BattleResources::AssetMap& map) {
    std::vector<std::string> out;
    for (const auto& [kind, asset] : map) out.push_back(asset ? asset->Name() : "<none>");
    return out;
  }

  std::map<std::string, std::string> files_;
};

// Looks icons up in an atlas that holds only some of the names. It covers ailments that share a
// sprite, a name the atlas lacks, no ailment, and two ailments combined, which gives no icon
// although each of them has one alone.
TEST_F(BattleCommonAssetsTest, StatusAndSkillCategoryIcons) {
  engine::SpriteAtlas atlas;
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
  for (const char* n : {"poison", "stun", "debuff_disable", "hate", "guard"}) {
    sprites.push_back(std::make_unique<engine::Sprite>(n, 8, 8));
    atlas.sprites.emplace_back(sprites.back().get());
  }
  BattleResources* store = MakeStore(&atlas);
  ASSERT_EQ(BattleResources::Instance(), store);

  const struct {
    StatusAilments ailment;
    const char* sprite;  // null: no icon
  } cases[] = {
      {StatusAilments::Poison, "poison"},
      {StatusAilments::Shield, "guard"},
      {StatusAilments::DebuffDisable, "debuff_disable"},
      {StatusAilments::BadStatusAilmentsDisable, "debuff_disable"},
      {StatusAilments::DebuffAndBadStatusAilmentsDisable, "debuff_disable"},
      {StatusAilments::HateDown, "hate"},
      {StatusAilments::Drain, nullptr},  // not in the atlas
      {StatusAilments::None, nullptr},
      {StatusAilments::Poison | StatusAilments::Stun, nullptr},
  };
  for (const auto& c : cases) {
    engine::Sprite* icon = BattleResources::GetStatusIcon(c.ailment);
    // Cases without a sprite must return null, not some default icon. The cast in the message
    // names the failing ailment by its number.
    if (!c.sprite) EXPECT_EQ(icon, nullptr) << static_cast<int>(c.ailment);
    else ASSERT_NE(icon, nullptr) << c.sprite;
    if (c.sprite && icon) EXPECT_EQ(icon->Name(), c.sprite);
  }
  // The shared name is added once; every icon name of the table has a key.
  EXPECT_EQ(store->statusIcons.size(), 15u);
  EXPECT_TRUE(store->parameterIcons.empty());

  const auto& sheet = store->skillIcons;
  ASSERT_GT(sheet.Length(), 2);
  EXPECT_EQ(BattleResources::GetSkillCategoryIcon(Battle::SkillCategory::Any), sheet[0].Get());
  EXPECT_EQ(BattleResources::GetSkillCategoryIcon(Battle::SkillCategory::Attack), sheet[1].Get());
  EXPECT_NE(sheet[0].Get(), sheet[1].Get());
  // A category equal to the sheet's length is the first index past the end. It falls back to entry
  // 0, the icon for any category, and does not read outside the sheet.
  EXPECT_EQ(BattleResources::GetSkillCategoryIcon(static_cast<Battle::SkillCategory>(sheet.Length())), sheet[0].Get());

  // No download is answered in this test, so the recipe is there from the store's start and does
  // not depend on a bundle.
  ASSERT_NE(store->linkAidRecipe, nullptr);
  EXPECT_EQ(store->linkAidRecipe->name, "LinkAid");
}

// Loads the set once, then again to show that the second call ends at once, keeps the same object
// and starts no further download.
TEST_F(BattleCommonAssetsTest, BattleWideSetLoadsOnceWithItsPerformanceSettings) {
  Content("cutscene/performancesettings",
          {{"performancesettings.asset",
            R"({"type": "Battle.PerformanceSettings", "fields": {"fixBuffEffectScaleKeyList": ["m1"],
               "fixBuffEffectScaleValueList": [1.5]}})"}});
  BattleResources* store = MakeStore();
  auto load = Run(BattleResources::LoadBattleAssetsAsync());
  Pump(6);
  EXPECT_FALSE(load.IsRunning());
  Battle::BattleAssets* assets = BattleResources::GetBattleAssets();
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->linkAidRecipe, store->linkAidRecipe);
  ASSERT_TRUE(assets->performanceSettings);
  EXPECT_EQ(assets->performanceSettings->fixBuffEffectScaleValueList, std::vector<float>{1.5f});
  // The bundle is given back although the settings object taken from it is still in use, so the
  // set must not count on the bundle staying loaded.
  EXPECT_FALSE(Loaded("cutscene/performancesettings.bundle"));

  const int starts = fake_->StartsOf(Url("cutscene/performancesettings.bundle"));
  auto again = Run(BattleResources::LoadBattleAssetsAsync());
  EXPECT_FALSE(again.IsRunning());
  // A few more frames give a late download the chance to show up before the starts are compared.
  Pump(3);
  EXPECT_EQ(BattleResources::GetBattleAssets(), assets);
  EXPECT_EQ(fake_->StartsOf(Url("cutscene/performancesettings.bundle")), starts);
}

TEST_F(BattleCommonAssetsTest, MissingPerformanceSettingsStillStoreTheSet) {
  // The bundle arrives but holds no settings, so the load gets a definite miss. The set is stored
  // all the same, and its users must check the settings for null.
  Content("cutscene/performancesettings", {});
  MakeStore();
  auto load = Run(BattleResources::LoadBattleAssetsAsync());
  Pump(6);
  EXPECT_FALSE(load.IsRunning());
  ASSERT_NE(BattleResources::GetBattleAssets(), nullptr);
  EXPECT_FALSE(BattleResources::GetBattleAssets()->performanceSettings);
}

TEST_F(BattleCommonAssetsTest, CommonAssetsFillTheEffectMapsPoolThemAndLoadTheSettings) {
  // Every debuff template; the buff table stops at its fourth row, which is missing.
  std::vector<std::string> names;
  for (const auto& [kind, n] : BattleResources::DebuffEffectAssetBundleNames()) names.push_back(n);
  const auto& buffs = BattleResources::BuffEffectAssetBundleNames();
  // Rows 0 to 2 and row 5 of the buff table are packed, rows 3 and 4 are not. If the load merely
  // skipped missing rows, row 5 would make four entries; the expected three show that it stops at
  // the first gap.
  for (int i = 0; i < 3; ++i) names.push_back(buffs[i].second);
  names.push_back(buffs[5].second);
  EffectBundle(names);
  SettingsBundle();
  auto effects = std::make_shared<RecordingEffectManager>();
  // The recorder must be in the service slot before the load runs, since the load hands its
  // templates to whatever manager the slot holds.
  app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(effects);
  BattleResources* store = MakeStore();

  auto load = Run(BattleResources::LoadBattleCommonAssetsAsync());
  Pump(40);
  ASSERT_FALSE(load.IsRunning());

  EXPECT_EQ(store->buffEffectAssets.size(), 3u);
  EXPECT_TRUE(store->buffEffectAssets.contains(ActorParameterType::CriticalPower));
  EXPECT_FALSE(store->buffEffectAssets.contains(ActorParameterType::ResistIce));
  // Twelve kinds are counted, not twelve templates. With the three buffs they make the 15 pooled
  // names below, so a template shared by two kinds is pooled once for each of them.
  EXPECT_EQ(store->debuffEffectAssets.size(), 12u);
  EXPECT_EQ(store->debuffEffectAssets.at(ActorParameterType::Hate)->Name(), "efc_common_hatedown_st_01");
  // Two kinds that name one template share it.
  EXPECT_EQ(store->debuffEffectAssets.at(ActorParameterType::ResistDebuffAndBadStatusAilments),
            store->debuffEffectAssets.at(ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds));
  // Pooled in table order, buffs first; no performance settings: nothing more.
  ASSERT_EQ(effects->pooled.size(), 15u);
  EXPECT_EQ(effects->pooled[0], "efc_common_attackup_st_01");
  // Index 3 is the first debuff after the three buffs, and index 14 is the last of the twelve: 3 +
  // 12 - 1.
  EXPECT_EQ(effects->pooled[3], "efc_common_attackdown_st_01");
  EXPECT_EQ(effects->pooled[14], "efc_common_hatedown_st_01");

  EXPECT_NE(Battle::BattleAssetBundleSettings::Instance(), nullptr);
  EXPECT_FALSE(BattleResources::BattleSettingsMissing());
  // Every reference the loads took is back.
  EXPECT_FALSE(Loaded("effect.bundle"));
  EXPECT_FALSE(Loaded("battle.bundle"));
}

// Pins down how the ailment lists are spread over frames: one list for each frame, the first
// already in the call that starts the routine.
TEST_F(BattleCommonAssetsTest, PerformanceSettingsAilmentEffectsArePooledListByList) {
  auto effects = std::make_shared<RecordingEffectManager>();
  app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(effects);
  MakeStore();
  Battle::Presentation::PerformanceSettings settings;
  engine::SceneObject* poison = engine::SceneObject::Create("poison_a");
  engine::SceneObject* stun = engine::SceneObject::Create("stun_a");
  engine::SceneObject* sleep = engine::SceneObject::Create("sleep_a");
  engine::SceneObject* loop = engine::SceneObject::Create("sleep_loop_a");
  // The gap in the middle must be passed over without ending the list, and the repeated template
  // must be pooled twice. That makes two names from three slots.
  settings.poisonEffect = {poison, nullptr, poison};
  settings.stunEffect = {stun};
  settings.sleepEffect = {sleep};
  settings.sleepLoopEffect = {loop};
  auto assets = std::make_shared<Battle::BattleAssets>();
  assets->performanceSettings = &settings;
  BattleResources::SetBattleAssets(assets);

  auto pool = Run(BattleResources::LoadEffectInPerformanceSettings());
  EXPECT_EQ(effects->pooled, (std::vector<std::string>{"poison_a", "poison_a"}));
  // The second frame adds only the stun template and brings the count from 2 to 3. The sleep lists
  // wait for the frames after it.
  Step();
  EXPECT_EQ(effects->pooled.size(), 3u);
  Step(4);
  EXPECT_FALSE(pool.IsRunning());
  EXPECT_EQ(effects->pooled,
            (std::vector<std::string>{"poison_a", "poison_a", "stun_a", "sleep_a", "sleep_loop_a"}));
}

TEST_F(BattleCommonAssetsTest, TheObserversOwnTemplatesAreWarmedAfterTheListsWithinTheSameFrames) {
  auto effects = std::make_shared<RecordingEffectManager>();
  app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(effects);
  MakeStore();
  Battle::Presentation::PerformanceSettings settings;
  settings.poisonEffect = {engine::SceneObject::Create("poison_a")};
  settings.sleepLoopEffect = {engine::SceneObject::Create("sleep_loop_a")};
  // Set in another order than the one they are warmed in; the burst charge left empty.
  settings.chargeGaugeCharge = engine::SceneObject::Create("charge_gauge");
  settings.heal = engine::SceneObject::Create("heal");
  settings.removeAllBuffs = engine::SceneObject::Create("remove_buffs");
  settings.removeAllStatusAilments = engine::SceneObject::Create("remove_ailments");
  settings.removeAllDebuffsAndStatusAilments = engine::SceneObject::Create("remove_debuffs_and_ailments");
  settings.abilityCharge = engine::SceneObject::Create("ability_charge");
  auto assets = std::make_shared<Battle::BattleAssets>();
  assets->performanceSettings = &settings;
  BattleResources::SetBattleAssets(assets);

  auto pool = Run(BattleResources::LoadEffectInPerformanceSettings());
  // The stun and sleep lists are empty but still use up a frame each: poison runs at the start,
  // then stun, sleep and sleep loop take one step each. None of the single templates may have been
  // pooled by now.
  Step(3);
  EXPECT_EQ(effects->pooled, (std::vector<std::string>{"poison_a", "sleep_loop_a"}));
  // The last list's frame ends the routine, as before: the singles add no frame.
  Step();
  EXPECT_FALSE(pool.IsRunning());
  // The singles follow a fixed order that does not depend on the order they were set in. The empty
  // burst charge leaves no marker in the list, so an unset template is not passed to the manager.
  EXPECT_EQ(effects->pooled, (std::vector<std::string>{"poison_a", "sleep_loop_a", "heal", "remove_buffs",
                                                       "remove_ailments", "remove_debuffs_and_ailments",
                                                       "ability_charge", "charge_gauge"}));
}

// With no effects to look up, the routine still loads the bundle, which is why it is running after
// the start. What counts is the balance: one download, and no reference left once it ends.
TEST_F(BattleCommonAssetsTest, AnEmptyEffectTableTakesAndGivesBackItsReference) {
  EffectBundle({});
  MakeStore();
  auto load = Run(BattleResources::LoadSkillEffectAsync({}, 1));
  EXPECT_TRUE(load.IsRunning());
  Pump(4);
  EXPECT_FALSE(load.IsRunning());
  EXPECT_EQ(fake_->StartsOf(Url("effect.bundle")), 1);
  EXPECT_FALSE(Loaded("effect.bundle"));
}

// An instance that is already set, wherever it came from, ends the load before it touches the
// bundle. This keeps a second store from fetching the settings again.
TEST_F(BattleCommonAssetsTest, BundleSettingsAlreadyLoadedEndInTheFrameTheyStart) {
  MakeStore();
  Battle::BattleAssetBundleSettings earlier;
  Battle::BattleAssetBundleSettings::SetInstance(&earlier);
  auto load = Run(BattleResources::LoadBattleAssetBundleSettings());
  EXPECT_FALSE(load.IsRunning());
  EXPECT_EQ(fake_->StartsOf(Url("battle.bundle")), 0);
  EXPECT_FALSE(BattleResources::BattleSettingsMissing());
}

TEST_F(BattleCommonAssetsTest, MissingBundleSettingsEndTheWaitWithAnError) {
  // A download failure waits for the player's retry instead: that is the manager's dialog.
  engine::AssetBundleManifest unlisted({{"effect.bundle", {}, std::string(64, 'a'), {}}});
  // Runs the same check for two causes: a bundle that arrives without the settings asset, and a
  // manifest that does not list the bundle. Either way the wait must end and the missing flag must
  // be set.
  for (bool listed : {true, false}) {
    SCOPED_TRACE(listed ? "asset missing" : "bundle not in the manifest");
    Content("battle", {});
    if (!listed) AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(&unlisted);
    MakeStore();
    auto load = Run(BattleResources::LoadBattleAssetBundleSettings());
    Pump(10);
    EXPECT_FALSE(load.IsRunning());
    EXPECT_TRUE(BattleResources::BattleSettingsMissing());
    EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "battle bundle settings missing"));
    // The store is destroyed at the end of each round, so the next MakeStore sets up a fresh one
    // and the second cause is not tested on the first round's state.
    engine::DestroyImmediate(BattleResources::Instance()->cachedSceneObject());
  }
}

TEST_F(BattleCommonAssetsTest, ANameOutsideTheManifestIsRefusedBeforeAnyDownload) {
  MakeStore();
  int calls = 0;
  // A model id from master data that names no listed bundle.
  auto load = Run(BattleResources::LoadAssetAsync<Battle::MapRecipe>(
      BattleResources::CharacterModelRecipe, std::string("c9999"), [&](Battle::MapRecipe*) { ++calls; }, nullptr));
  Pump(4);
  EXPECT_FALSE(load.IsRunning());
  // The callback is not called for a refused name, not even with null. A caller therefore has to
  // take the end of the routine as the signal, not the callback.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(fake_->started.empty());
}

// Fills each kind of thing the store holds, disposes of it through the static call, then destroys
// the component so that disposal runs a second time over an emptied store.
TEST_F(BattleCommonAssetsTest, DisposeTwiceReleasesAndUnloadsVoicesOnce) {
  engine::SpriteAtlas atlas;
  BattleResources* store = MakeStore(&atlas);
  auto* clipStore = BaseSystem::Audio::AudioManager::Instance()->audioClipManager();
  ASSERT_NE(clipStore, nullptr);
  engine::AudioClip clip;
  // The clips must be registered under the same group name the store uses as its key, or the
  // unload would have no group to remove and the later check would prove nothing.
  ASSERT_TRUE(clipStore->RegisterAudioClips("0010NR", {&clip}));
  store->personVoiceClips["0010NR"] = {&clip};
  Battle::Presentation::PersonVoiceSettings voice;
  (*store->personVoiceSettings)[10] = &voice;
  store->buffEffectAssets[ActorParameterType::Attack] = &atlas;
  BattleResources::SetBattleAssets(std::make_shared<Battle::BattleAssets>());

  BattleResources::UnloadAll();
  EXPECT_FALSE(store->spriteAtlas);
  EXPECT_EQ(store->linkAidRecipe, nullptr);
  EXPECT_EQ(store->personVoiceSettings, nullptr);
  EXPECT_TRUE(store->buffEffectAssets.empty());
  EXPECT_EQ(BattleResources::GetBattleAssets(), nullptr);
  EXPECT_FALSE(clipStore->IsGroupLoaded("0010NR"));
  EXPECT_EQ(store->personVoiceClips.size(), 1u);  // the clip lists stay

  // The component's destruction disposes again, finding nothing left, and gives up the instance.
  EXPECT_FALSE(clipStore->UnloadClips("0010NR"));
  // The store's clip list still names the group, so this second disposal meets a group that is
  // already unloaded and has to cope with that. Afterwards the instance must be null, so that no
  // later call reaches a destroyed store.
  engine::DestroyImmediate(store->cachedSceneObject());
  EXPECT_EQ(BattleResources::Instance(), nullptr);
}

}  // namespace
