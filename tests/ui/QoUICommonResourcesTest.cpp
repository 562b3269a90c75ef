/*
 * Checks that the shared icon holder loads its sprites frame by frame, picks the right sprite for
 * each game value and fills its bundle icon sets through the asset-bundle manager. The first
 * fixture puts a fresh holder in an engine scene, and tests that need the built-in sheets call
 * LoadAll before they read any. The bundle tests extend that fixture with a fake downloader, and
 * they drive the load by hand: step until a download appears, answer it, then step on so the
 * routine can use the result. Sprites are mostly compared by name, with "none" standing for a null
 * sprite.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "tests/support/BundleFixtures.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FakeBundleDownloader.h"
#include "tests/ui/QoIconTestSupport.h"
#include "ui/BundleSpriteSource.h"
#include "ui/IWeaponPassiveSkillIcons.h"
#include "ui/QoUICommonResources.h"

namespace {

using QoUI::QoUICommonResources;
using Vector = QoUICommonResources::WeaponPassiveSkillEffectVectorType;
using Battle::ActorParameterType;
using Battle::ResonanceEffectCondition;
using Battle::ResonanceEffectTargetParameter;
using GameDefine::SoulbrandType;

// Turning null into "none" lets the tables below list missing icons beside real ones, and keeps a
// failed comparison readable instead of reading through a null pointer.
std::string NameOf(engine::Sprite* sprite) { return sprite ? sprite->Name() : "none"; }

class QoUICommonResourcesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene object owns the component, so this raw pointer is valid only until that object is
    // destroyed. The base SetUp has to run first, as the scene object is created in the engine it
    // prepares.
    resources = engine::SceneObject::Create("OutGameManager")->AddComponent<QoUICommonResources>();
  }
  void LoadAll() {
    // A full load takes 23 frames, as the first test counts, so 40 leaves room while still ending
    // the loop if loading never finishes.
    for (int i = 0; i < 40 && !resources->isLoadDone(); ++i) Step();
    ASSERT_TRUE(resources->isLoadDone());
  }
  QoUICommonResources* resources = nullptr;
};

TEST_F(QoUICommonResourcesTest, TheBuiltInSheetsLoadOnePerFrameAndThenReportDone) {
  Step();  // starts: the first step runs at once
  EXPECT_EQ(resources->qoIconBases.Length(), 7);
  EXPECT_EQ(resources->qoIconFrames.Length(), 0) << "the second step waits for the next frame";
  Step();
  EXPECT_EQ(resources->qoIconItemBase.Length(), 1);
  EXPECT_EQ(resources->qoIconFrames.Length(), 7);
  EXPECT_EQ(resources->rarityTags.Length(), 0);
  // Starts at 2 because two Steps have already run above. The loop stops at the first frame that
  // reports done, so a final count of 23 also shows that the holder was not yet done after 22.
  int frames = 2;
  while (!resources->isLoadDone() && frames < 40) {
    Step();
    ++frames;
  }
  ASSERT_TRUE(resources->isLoadDone());
  EXPECT_EQ(frames, 23) << "21 sheet steps, the parameter icons, then one frame more";

  // Every sheet of the table exists and is held in its own order.
  EXPECT_EQ(NameOf(resources->qoIconBases[0].Get()), "QoIconBases_00");
  EXPECT_EQ(NameOf(resources->qoIconBases[6].Get()), "QoIconBases_06");
  EXPECT_EQ(NameOf(resources->iconRemoveEquipment.Get()), "IconRemove");
  EXPECT_EQ(NameOf(resources->iconBlank.Get()), "Blank_smallbutton");
  // A braced list deduces a single pointer type, so a new sheet can only join a list whose members
  // have its container type.
  for (const auto* sheet : {&resources->attackTypeIcons, &resources->skillTypeIcons, &resources->assetTypeIcons,
                            &resources->relationshipIcons, &resources->characterCardFrames, &resources->characterCardBases,
                            &resources->elementIcons, &resources->genderIcons, &resources->costIcons, &resources->playerFaces,
                            &resources->EffectAmountIcons, &resources->EffectTargetIcons, &resources->WeaponPassiveSkillIcons})
    EXPECT_GT(sheet->Length(), 0);
  for (const auto* sheet : {&resources->motifIcons, &resources->profileImages, &resources->GashaRarityTags})
    EXPECT_GT(sheet->Length(), 0);
  for (const auto& [name, sprite] : resources->parameterIcons) EXPECT_TRUE(sprite) << name;
  // Sprites that are present do not excuse a logged problem: one message of type Error is enough
  // to fail the test.
  for (const engine::LogMessage& message : engine::Debug::Messages())
    EXPECT_NE(message.type, engine::LogType::Error) << message.text;
}

// For the two ends of the range, index n reads the sprite numbered n - 1: 1 gives _00 and 6 gives
// _05. Indexes 0 and 7 lie just outside and fall back to the first sprite rather than to null, so
// a wrong rarity still shows a tag.
TEST_F(QoUICommonResourcesTest, RarityTagsAreOneBasedAndOutOfRangeReadsGiveTheFirst) {
  LoadAll();
  EXPECT_EQ(NameOf(resources->rarityTags[1].Get()), "QoIconRarities_00");
  EXPECT_EQ(NameOf(resources->rarityTags[6].Get()), "QoIconRarities_05");
  EXPECT_EQ(NameOf(resources->rarityTags[0].Get()), "QoIconRarities_00");
  EXPECT_EQ(NameOf(resources->rarityTags[7].Get()), "QoIconRarities_00");
}

TEST_F(QoUICommonResourcesTest, ParameterIconsHoldBothDirectionsAndShareNames) {
  LoadAll();
  // 17 distinct base names among the 19 parameter types, two sprites each.
  EXPECT_EQ(resources->parameterIcons.size(), 34u);
  EXPECT_EQ(NameOf(QoUICommonResources::GetBuffIcon(ActorParameterType::Hp)), "hp_up");
  EXPECT_EQ(NameOf(QoUICommonResources::GetDebBuffIcon(ActorParameterType::Hp)), "hp_down");
  engine::Sprite* shared = QoUICommonResources::GetBuffIcon(ActorParameterType::ResistDebuff);
  EXPECT_EQ(NameOf(shared), "debuff_resist_rate_up");
  // Compares pointers, not names, so both types must lead to one and the same sprite object.
  EXPECT_EQ(shared, QoUICommonResources::GetBuffIcon(ActorParameterType::ResistDebuffAndBadStatusAilments));
  EXPECT_EQ(QoUICommonResources::GetBuffIcon(ActorParameterType::DebuffSuccessOdds),
            QoUICommonResources::GetBuffIcon(ActorParameterType::DebuffsAndBadStatusAilmentsSuccessOdds));
  EXPECT_EQ(QoUICommonResources::GetBuffIcon(ActorParameterType::SkillCharge), nullptr) << "a type without a name";
  // Only a definite direction selects a sprite. None and Any give null even though Hp has an icon
  // both ways.
  EXPECT_EQ(QoUICommonResources::GetBuffDebuffIcon(ActorParameterType::Hp, Vector::None), nullptr);
  EXPECT_EQ(QoUICommonResources::GetBuffDebuffIcon(ActorParameterType::Hp, Vector::Any), nullptr);
  EXPECT_EQ(NameOf(QoUICommonResources::GetBuffDebuffIcon(ActorParameterType::Hp, Vector::Down)), "hp_down");
}

// The lookup has two stages: the id finds a base name, then the name plus the suffix finds the
// sprite. Id 1 with "_up" reaches "one_up". Without the suffix it looks for "one", which the map
// lacks; id 2 has a name but no sprite "two_up"; id 3 has no name at all. Each miss gives null.
TEST_F(QoUICommonResourcesTest, GetIconGivesNoneForAMissingNameOrSprite) {
  std::vector<std::pair<int, std::string>> names{{1, "one"}, {2, "two"}};
  // Declared before the map so that it outlives the entry pointing at it.
  engine::Sprite one("one_up", 1, 1);
  std::map<std::string, QoUICommonResources::Sprite> icons{{"one_up", QoUICommonResources::Sprite(&one)}};
  EXPECT_EQ(QoUICommonResources::GetIcon(1, names, icons, "_up"), &one);
  EXPECT_EQ(QoUICommonResources::GetIcon(1, names, icons), nullptr);
  EXPECT_EQ(QoUICommonResources::GetIcon(2, names, icons, "_up"), nullptr);
  EXPECT_EQ(QoUICommonResources::GetIcon(3, names, icons, "_up"), nullptr);
}

TEST_F(QoUICommonResourcesTest, WeaponFormsMapToTheirAssetTypeIconsAndShieldsToNone) {
  LoadAll();
  struct Case {
    SoulbrandType form;
    std::string sprite;
  };
  // The sheet does not follow a simple numeric sequence, for example Spear is 07 and Scythe is 06,
  // so each pair is spelled out instead of being computed. The two shield forms and the
  // _Terminator marker have no icon.
  for (const Case& c : std::vector<Case>{{SoulbrandType::Short, "AssetTypeIcons_02"},
                                         {SoulbrandType::Long, "AssetTypeIcons_03"},
                                         {SoulbrandType::Hammer, "AssetTypeIcons_05"},
                                         {SoulbrandType::Spear, "AssetTypeIcons_07"},
                                         {SoulbrandType::Scythe, "AssetTypeIcons_06"},
                                         {SoulbrandType::Drill, "AssetTypeIcons_14"},
                                         {SoulbrandType::Sniper, "AssetTypeIcons_09"},
                                         {SoulbrandType::Shotgun, "AssetTypeIcons_08"},
                                         {SoulbrandType::Scissors, "AssetTypeIcons_12"},
                                         {SoulbrandType::Cannon, "AssetTypeIcons_15"},
                                         {SoulbrandType::Buckler, "none"},
                                         {SoulbrandType::BowShield, "none"},
                                         {SoulbrandType::_Terminator, "none"}})
    EXPECT_EQ(NameOf(resources->GetSoulbrandAssetTypeIcon(c.form)), c.sprite) << static_cast<int>(c.form);
  EXPECT_EQ(NameOf(resources->WarbinderAssetTypeIcon()), "AssetTypeIcons_00");
  EXPECT_EQ(NameOf(resources->DividerAssetTypeIcon()), "AssetTypeIcons_01");
}

TEST_F(QoUICommonResourcesTest, ResonanceConditionsChooseTheirMarks) {
  LoadAll();
  struct Case {
    // Kept as a plain int and cast at the call, which lets the table include 99 as a value to test
    // the fallback.
    int condition;
    std::string sprite;
  };
  // The conditions fall into runs that read different sheets. In the element run 4 gives _01 and 7
  // gives _04, an offset of three, while 8 goes back to _00. From 9 to 15 the offset is nine, so
  // 15 gives _06. From 17 on, the expected icons are ones the weapon-form test also lists: 17
  // shares its icon with Short and 24 with Drill. 16 gives null, but 99 gets the same mark as 0
  // and 3.
  for (const Case& c : std::vector<Case>{{0, "AttackTypes_03"},  // None: the crush mark
                                         {1, "AttackTypes_01"},
                                         {3, "AttackTypes_03"},
                                         {4, "Elements_01"},
                                         {7, "Elements_04"},
                                         {8, "Elements_00"},
                                         {9, "WeaponPassiveSkillEffectCondition_00"},
                                         {15, "WeaponPassiveSkillEffectCondition_06"},
                                         {16, "none"},
                                         {17, "AssetTypeIcons_02"},
                                         {20, "AssetTypeIcons_05"},
                                         {24, "AssetTypeIcons_14"},
                                         {25, "AssetTypeIcons_09"},
                                         {30, "AssetTypeIcons_15"},
                                         {99, "AttackTypes_03"}})
    EXPECT_EQ(NameOf(resources->GetWeaponPassiveSkillIcon(static_cast<ResonanceEffectCondition>(c.condition))), c.sprite)
        << c.condition;
}

TEST_F(QoUICommonResourcesTest, ResonanceTargetsChooseTheBuffOrDebuffIconOfTheirParameter) {
  LoadAll();
  using T = ResonanceEffectTargetParameter;
  struct Case {
    T target;
    std::string up;
  };
  // Several targets may share one parameter icon: DamageAttack and Attack both show attack_up, and
  // ResistPoision and ResistDebuffAll both show debuff_resist_rate_up. Targets without a matching
  // icon give null, even when their names resemble ones that have it, as ResistDownFire does
  // beside the other resistances.
  for (const Case& c : std::vector<Case>{{T::DamageAttack, "attack_up"},
                                         {T::Attack, "attack_up"},
                                         {T::DamageDefense, "defense_up"},
                                         {T::HP, "hp_up"},
                                         {T::CriticalProbability, "critical_probability_up"},
                                         {T::CriticalPower, "critical_power_up"},
                                         {T::ResistIce, "regist_ice_up"},
                                         {T::ResistNone, "regist_none_up"},
                                         {T::ResistPoision, "debuff_resist_rate_up"},
                                         {T::ResistDebuffAll, "debuff_resist_rate_up"},
                                         {T::HealUpRate, "heal_up"},
                                         {T::ResistAllElements, "none"},
                                         {T::ResistDownFire, "none"},
                                         {T::BurstAttackRate, "none"},
                                         {T::DamageAttackAgainstShield, "none"},
                                         {T::None, "none"}})
    EXPECT_EQ(NameOf(resources->GetWeaponPassiveSkillEffectTargetIcon(c.target, Vector::UP)), c.up)
        << static_cast<int>(c.target);
  // The rows above all ask for UP, so this one shows that the direction argument really changes
  // the sprite.
  EXPECT_EQ(NameOf(resources->GetWeaponPassiveSkillEffectTargetIcon(T::Attack, Vector::Down)), "attack_down");
}

TEST_F(QoUICommonResourcesTest, TheHolderServesTheWeaponBadgesWhileItLives) {
  LoadAll();
  ui::IWeaponPassiveSkillIcons* icons = app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Get();
  // The slot holds the interface part of the holder. The cast turns the component pointer into
  // that same type, so the two addresses can be compared directly.
  ASSERT_EQ(icons, static_cast<ui::IWeaponPassiveSkillIcons*>(resources));
  EXPECT_EQ(NameOf(icons->EffectAmountIcon(2)), "EffectAmountIcon_02");
  EXPECT_EQ(icons->EffectAmountIcon(3), nullptr) << "outside the sheet";
  // The interface takes plain integers. The pair 4 and 2 must reach the attack_down sprite that
  // T::Attack with Vector::Down gives in the test above.
  EXPECT_EQ(NameOf(icons->GetWeaponPassiveSkillEffectTargetIcon(4, 2)), "attack_down");
  // Destroying the scene object takes the holder with it, and the slot must be empty afterwards.
  // Both resources and icons dangle from here on, so only the slot may be read.
  engine::DestroyImmediate(resources->GetSceneObject());
  EXPECT_EQ(app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Get(), nullptr);
}

// --- person buttons by the player's gender ---------------------------------------------------

struct RecordingSource : BaseSystem::UI::BundleSpriteSource {
  std::vector<std::string> assets;
  void Load(const std::string&, const std::string& asset, std::function<void(engine::Sprite*)>) override {
    assets.push_back(asset);
  }
  void Release(const std::string&) override {}
};

TEST_F(QoUICommonResourcesTest, PersonOneFollowsThePlayersGender) {
  auto source = std::make_shared<RecordingSource>();
  BaseSystem::UI::BundleSpriteSource::Install(source);
  auto player = std::make_shared<qoicon_test::FakePlayer>();
  app::ServiceSlot<QoUI::IPlayerAssets>::Set(player);
  auto none = [](engine::Sprite*) {};
  for (GameDefine::GenderType gender :
       {GameDefine::GenderType::Male, GameDefine::GenderType::Unknown, GameDefine::GenderType::Female}) {
    // Changed after the player went into the slot, so the expected list holds only if the gender
    // is read again at each call. Person 1 gives dic0001 for Male and Unknown and dic0000 for
    // Female, while person 2 stays at dic0002 throughout.
    player->playerGender = gender;
    QoUICommonResources::LoadPersonButtonSprite(1, none);
    QoUICommonResources::LoadPersonButtonSprite(2, none);
  }
  EXPECT_EQ(source->assets, (std::vector<std::string>{"dic0001", "dic0002", "dic0001", "dic0002", "dic0000", "dic0002"}));
}

// --- bundle icon sets through the asset-bundle manager ---------------------------------------

class IconSetsTest : public QoUICommonResourcesTest {
 protected:
  static constexpr const char* kBase = "https://assets.test/7/Android/";
  void SetUp() override {
    QoUICommonResourcesTest::SetUp();
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    fake = std::make_shared<test_support::FakeBundleDownloader>();
    AssetBundles::AssetBundleManager::SetDownloader(fake);
    // The manifest is built here but not handed over. That is left to Ready, so a test can first
    // watch the routine wait without a manager.
    std::vector<engine::AssetBundleManifest::Entry> entries;
    for (const char* name : kBundles) entries.push_back({std::string(name) + ".bundle", {}, std::string(64, 'a'), {}});
    manifest = std::make_unique<engine::AssetBundleManifest>(std::move(entries));
  }
  void Ready() {
    // The manager gets a raw pointer while the fixture keeps ownership, so the manifest must live
    // as long as the manager may use it. Manifest and base URL are set before the component is
    // created, so both are in place when it starts.
    AssetBundles::AssetBundleManager::SetAssetBundleManifestObject(manifest.get());
    AssetBundles::AssetBundleManager::SetBaseDownloadingURL(kBase);
    engine::SceneObject::Create("AssetBundleManager")->AddComponent<AssetBundles::AssetBundleManager>();
  }
  // Answers the download of a bundle with its committed fixture, or fails it.
  bool Answer(const std::string& bundle, bool succeed = true) {
    auto* download = fake->Latest(std::string(kBase) + bundle + ".bundle");
    if (!download || download->done) return false;
    if (succeed)
      test_support::FakeBundleDownloader::Succeed(
          download, std::string(GAME_SOURCE_DIR) + "/tests/ui/fixtures/iconbundles/" + bundle.substr(bundle.rfind('/') + 1) + ".bundle");
    else
      test_support::FakeBundleDownloader::Fail(download, "HTTP status 500");
    return true;
  }
  static std::vector<std::string> Names(const foundation::SafeArray<QoUICommonResources::Sprite>& sheet) {
    std::vector<std::string> names;
    for (const auto& s : sheet) names.push_back(NameOf(s.Get()));
    return names;
  }
  // The order matters: the tests answer the bundles in this sequence, which is the one the loading
  // routine is expected to follow.
  static constexpr const char* kBundles[] = {"sprite/icons/characters", "sprite/icons/buddies", "sprite/icons/soulbrands",
                                             "sprite/icons/items"};
  std::shared_ptr<test_support::FakeBundleDownloader> fake;
  std::unique_ptr<engine::AssetBundleManifest> manifest;
};

// Packs each content folder again and compares the bytes with the committed bundle, so editing a
// folder without repacking it fails here. It relies on the packer giving identical output for
// identical input.
TEST(IconBundleFixtures, EachCommittedBundleIsItsContentFolderPacked) {
  const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/ui/fixtures/iconbundles/";
  for (const char* name : {"characters", "buddies", "soulbrands", "items"}) {
    std::string error;
    auto packed = tools::BundlePacker::PackFolder(root + name, {}, {}, &error);
    // Has to stop the test on failure, because packed is dereferenced below.
    ASSERT_TRUE(packed) << error;
    const std::string committed = test_support::ReadAll(root + name + ".bundle");
    EXPECT_EQ(std::string(packed->begin(), packed->end()), committed)
        << name << ": repack it with `bundle_packer bundle <folder> <folder>.bundle`";
  }
}

TEST_F(IconSetsTest, IconSetsWaitForTheManagerThenLoadInOrderSortedByName) {
  auto host = engine::SceneObject::Create("Host")->AddComponent<qoicon_test::Host>();
  host->StartRoutine(resources->LoadAssetBundlesAssets());
  Step(3);
  EXPECT_TRUE(fake->started.empty()) << "nothing is asked before the manager is initialised";
  Ready();
  for (const char* bundle : kBundles) {
    // Allows ten frames for the request to appear, then three more for the routine to take the
    // sprites and move on. If the routine asked one at a time in another order, some loops would
    // run out and their sets would stay unfilled.
    for (int i = 0; i < 10 && !Answer(bundle); ++i) Step();
    Step(3);
  }
  EXPECT_EQ(Names(resources->iconCharacters),
            (std::vector<std::string>{"ic_chara_000", "ic_chara_001", "ic_chara_002", "ic_chara_003"}));
  // The sets differ in their base. Buddies count from zero, so 2 gives _002. Soulbrands and items
  // count from one, so item 5 gives _004, and index 0 of the items falls back to the first sprite
  // like the rarity tags.
  EXPECT_EQ(NameOf(resources->iconBuddies[2].Get()), "ic_buddy_002");
  EXPECT_EQ(NameOf(resources->iconSoulbrands[1].Get()), "ic_soulbrand_000") << "one-based";
  EXPECT_EQ(NameOf(resources->iconItems[5].Get()), "ic_item_004");
  EXPECT_EQ(NameOf(resources->iconItems[0].Get()), "ic_item_000");
  std::string error;
  EXPECT_EQ(AssetBundles::AssetBundleManager::GetLoadedAssetBundle("sprite/icons/items.bundle", error, false), nullptr)
      << "each bundle is given back once its sprites are taken";
}

TEST_F(IconSetsTest, ASetWhoseBundleFailsKeepsWhatItHeld) {
  engine::Sprite old("old", 1, 1);
  // Filled beforehand so that a kept set can be told apart from one that was cleared or never
  // loaded.
  resources->iconBuddies = std::vector<QoUICommonResources::Sprite>{QoUICommonResources::Sprite(&old)};
  Ready();
  auto host = engine::SceneObject::Create("Host")->AddComponent<qoicon_test::Host>();
  host->StartRoutine(resources->LoadAssetBundlesAssets());
  for (const char* bundle : kBundles) {
    const bool fail = std::string(bundle) == "sprite/icons/buddies";
    // Only the buddies bundle is answered with a failure. If the routine then stays on it, the
    // loops for the later bundles simply run out, which is why soulbrands and items are not
    // checked below.
    for (int i = 0; i < 10 && !Answer(bundle, !fail); ++i) Step();
    Step(3);
  }
  // The failed download may wait on the manager's retry dialog; what matters is the kept set.
  EXPECT_EQ(Names(resources->iconBuddies), (std::vector<std::string>{"old"}));
  // Characters come before the failing bundle, so their four sprites show that loading had really
  // begun.
  EXPECT_EQ(resources->iconCharacters.Length(), 4);
}

}  // namespace

// Stands at global scope, after the unnamed namespace closes, and in this source file, so that
// including the header elsewhere does not repeat the registration.
ENGINE_REGISTER_TYPE(qoicon_test::Host);
