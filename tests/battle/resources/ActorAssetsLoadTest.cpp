/*
 * Checks how the battle store builds, caches and hands out one actor's asset set, and how it swaps
 * the motion clips of an action header. A test puts sprites, data, texts and meshes into named
 * bundles, publishes them, runs a load routine on the store to its end and then reads the cached
 * set back. The icon sheet is written straight into the running store, so it is installed after
 * publishing. The motion tests fill a header, its events and its recipe by hand and read the
 * replaced clips through the event objects they kept. Started downloads are checked beside the
 * results, which tells work that was skipped from work that failed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/battle/ActorData.h"
#include "battle/flow/IRoundResources.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/WeaponSettings.h"
#include "engine/Debug.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/battle/resources/BattleContentFixture.h"
#include "tests/battle/resources/FixtureActors.h"

namespace {

using Battle::ActorData;
using Battle::BattleResources;
using Battle::SkillData;
using GameDefine::SoulbrandType;

constexpr const char* kHeader = "Battle.ActionHeader";

// Holds the content and actors shared by the tests here. What a test leaves out of the published
// bundles matters as much as what it puts in, because many checks expect an empty field where a
// bundle or asset is absent.
class ActorAssetsLoadTest : public battle_test::BattleContentTest {
 protected:
  // The fixture actors, their skills of the categories these tests look at.
  static ActorData Character(Battle::WeaponForm form = Battle::WeaponForm::Short) {
    ActorData a = battle_test::FixtureCharacter(form);
    // Heal differs from the burst category on purpose: if the first skill still shows the burst
    // sprite, its own category was not used. Indexes 0 and 1 are written without a check, so the
    // fixture character must come with at least two active skills.
    a.activeSkills[0].category = Battle::SkillCategory::Heal;
    a.activeSkills[1].category = Battle::SkillCategory::Support;
    for (SkillData& s : a.passiveSkills) s.category = Battle::SkillCategory::Attack;
    return a;
  }
  static ActorData Enemy() {
    ActorData a = battle_test::FixtureEnemy();
    // Attack has a sprite of its own in the icon sheet, so an enemy skill that ends up without an
    // icon was not left bare by its category.
    a.activeSkills[0].category = Battle::SkillCategory::Attack;
    return a;
  }
  void PutCharacterContent() {
    PutSprite("sprite/characters", "cc007");
    PutSprite("sprite/icons/characters", "ci007");
    PutSprite("sprite/largecharacters", "cl007");
    // The stored 1 is read back as the female character skeleton, which the first test checks on
    // the loaded recipe.
    PutData("character/recipe/pc_0007", "pc_0007", "Battle.ActorModelRecipe", R"({"skeletonType": 1})");
    PutData("weapon/recipe", "buster", "Battle.WeaponModelRecipe");
    PutData("character/common/weaponsettings", "buster", "Battle.WeaponSettings");
    PutData("character/common/weaponsettings", "sniper", "Battle.WeaponSettings");
    PutData("actionheader/character", "buster_normal_fire", kHeader, R"({"weaponForm": 1})");
    // Unlike the buster header above, this one carries no fields. The long weapon's attack is told
    // apart by its asset name alone.
    PutData("actionheader/character", "sniper_normal_fire", kHeader);
    PutData("actionheader/character", "common_continue_first_buster", kHeader);
    PutData("actionheader/character", "common_continue_first_sniper", kHeader);
    PutData("actionheader/character", "skill_buster_fire_01", kHeader);
    PutData("actionheader/character", "ability_buster_02", kHeader);
    PutData("actionheader/character", "ability_buster_02_all_pladation", kHeader);
    PutData("actionheader/npc", "passive_aura", kHeader);
    // The mesh folder is the first four digits of the slot's resource id and the texture folder
    // ends in the fifth: id 01232 leads to 0123/blade.fbx and 0123/texture/color2.
    PutMesh("weapon/model/blade/buster", "assets/assetbundles/weapon/model/blade/buster/0123/blade.fbx");
    Put("weapon/model/blade/buster", "assets/assetbundles/weapon/model/blade/buster/0123/texture/color2/blade.tga",
        engine::BundleAssetType::Texture, R"({"width": 8, "height": 8})");
    PutMesh("weapon/model/nozzle/sniper", "assets/assetbundles/weapon/model/nozzle/sniper/0204/nozzle.fbx");
    // The shield's texture would be colour 5: it is left out on purpose.
    PutMesh("weapon/model/shield/buckler", "assets/assetbundles/weapon/model/shield/buckler/0305/shield.fbx");
    PutText("skill/burst", "burst_900", R"({"name": "burst 900"})");
    PutText("skill/ability", "ability_123_03", R"({"name": "ability 123"})");
    PutText("skill/character", "character_55", R"({"name": "aura"})");
    PutText("skill/character", "character_56", R"({"name": "quiet"})");
  }
  // Runs the load, then returns what the store has cached for the actor, not something the routine
  // gave back. The pointer belongs to the store. A routine that does not end only records a
  // failure here, so callers assert that the result is not null before they use it.
  Battle::ActorAssets* Load(const ActorData& actor) {
    auto handle = RunOnStore(BattleResources::LoadActorAssetsAsync(actor));
    EXPECT_TRUE(RunToEnd(handle));
    Pump(10);  // loads started beside the routine
    return BattleResources::GetActorAssets(actor);
  }
  // Reads the sprite back from the store's own sheet, so icon checks compare object identity. The
  // index must be below the sheet's length, 15 once InstallIconSheet has run.
  static engine::Sprite* SheetSprite(int i) { return BattleResources::Instance()->skillIcons[i].Get(); }
  void InstallIconSheet() {
    std::vector<engine::Ref<engine::Sprite>> sheet;
    for (int i = 0; i < 15; ++i) {
      // The sprites are owned by the fixture and the sheet refers to the same objects. Growing the
      // vector moves the unique pointers but not the sprites, so references taken in earlier
      // rounds stay valid.
      sprites_.push_back(std::make_unique<engine::Sprite>("icon" + std::to_string(i), 4, 4));
      sheet.emplace_back(sprites_.back().get());
    }
    BattleResources::Instance()->skillIcons = std::move(sheet);
  }
  // One enemy's content (member em012, one skill with its header), published with the icons.
  void PublishEnemyContent() {
    PutSprite("sprite/monsters", "ar_900");
    PutData("enemy/recipe/em012", "em012", "Battle.ActorModelRecipe");
    PutText("skill/enemy", "em012_00042", "{}");
    PutData("actionheader/enemy/em012", "em012_00042", kHeader);
    Publish();
    // The sheet goes in last because it replaces the icons of a store that is already running.
    // With it in place, a missing enemy icon cannot be blamed on an empty sheet.
    InstallIconSheet();
  }
  std::vector<std::unique_ptr<engine::Sprite>> sprites_;
};

// Loads a Short form character whose content is published in full, save for the shield texture,
// and walks through the set field by field. The other tests here change one condition at a time
// against this result.
TEST_F(ActorAssetsLoadTest, CharacterGetsIconsModelWeaponSkillsAndHeaders) {
  PutCharacterContent();
  Publish();
  InstallIconSheet();
  const ActorData actor = Character();
  Battle::ActorAssets* assets = Load(actor);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->icon->Name(), "cc007");
  EXPECT_EQ(assets->miniIcon->Name(), "ci007");
  EXPECT_EQ(assets->fullBodySprite->Name(), "cl007");
  ASSERT_TRUE(assets->recipe);
  EXPECT_EQ(assets->recipe->SkeletonType(), Battle::ActorModelSkeletonType::Character_Female);

  const Battle::WeaponAssets& w = assets->weapon;
  EXPECT_EQ(w.baseRecipe->Name(), "buster");
  EXPECT_EQ(w.shortSettings->Name(), "buster");
  EXPECT_EQ(w.longSettings->Name(), "sniper");
  ASSERT_TRUE(w.shortNormalAttack);
  EXPECT_EQ(w.shortNormalAttack->Name(), "buster_normal_fire");
  EXPECT_EQ(w.shortNormalAttack->weaponForm, Battle::WeaponForm::Short);
  // The sniper attack header was published too, yet it stays unloaded: only the attack of the form
  // the actor fights with is fetched. The continue header below follows the same choice and takes
  // the buster variant.
  EXPECT_FALSE(w.longNormalAttack);
  EXPECT_EQ(w.continueHeaderFirst->Name(), "common_continue_first_buster");
  // Each part's model keeps the slot's resource id; textures only where the colour is not 0.
  ASSERT_TRUE(w.shortModel._meshParent);
  EXPECT_EQ(w.shortModel.meshID(), "01232");
  EXPECT_TRUE(w.shortModel._texture);
  ASSERT_TRUE(w.longModel._meshParent);
  EXPECT_FALSE(w.longModel._texture);
  EXPECT_TRUE(w.shieldModel._meshParent);
  EXPECT_FALSE(w.shieldModel._texture);
  EXPECT_EQ(fake_->StartsOf(Url("weapon/model/nozzle/sniper.bundle")), 1);

  ASSERT_EQ(assets->skills.size(), 2u);
  // The first skill shows the burst icon whatever its own category.
  EXPECT_EQ(assets->skills[0]->icon.Get(), SheetSprite(static_cast<int>(Battle::SkillCategory::Burst)));
  // From the second skill on the display, the skill's own category counts: Support, as set by
  // Character, picks the sheet entry with that number.
  EXPECT_EQ(assets->skills[1]->icon.Get(), SheetSprite(static_cast<int>(Battle::SkillCategory::Support)));
  ASSERT_TRUE(assets->skills[0]->recipe);
  EXPECT_EQ(assets->skills[0]->recipe->name, "burst 900");
  EXPECT_EQ(assets->skills[1]->recipe->name, "ability 123");
  EXPECT_EQ(assets->skills[0]->actionHeader->Name(), "skill_buster_fire_01");
  EXPECT_EQ(assets->skills[1]->actionHeader->Name(), "ability_buster_02");
  EXPECT_EQ(assets->allBurstChargeActionHeader->Name(), "ability_buster_02_all_pladation");

  ASSERT_EQ(assets->passiveSkills.size(), 2u);
  EXPECT_EQ(assets->passiveSkills[0]->recipe->name, "aura");
  EXPECT_EQ(assets->passiveSkills[0]->actionHeader->Name(), "passive_aura");
  // A passive skill without an action header still keeps its place in the list with its recipe, so
  // the indexes match the actor's passive skills.
  EXPECT_EQ(assets->passiveSkills[1]->recipe->name, "quiet");
  EXPECT_FALSE(assets->passiveSkills[1]->actionHeader);

  // Every single-asset load gave its reference back.
  EXPECT_TRUE(NothingLoaded());
}

// Uses the same content as the first test and changes only the weapon form, so each difference
// comes from the form. No icon sheet is installed, since icons are not looked at.
TEST_F(ActorAssetsLoadTest, GuardFormAttacksWithTheLongWeapon) {
  PutCharacterContent();
  Publish();
  Battle::ActorAssets* assets = Load(Character(Battle::WeaponForm::Guard));
  ASSERT_NE(assets, nullptr);
  EXPECT_FALSE(assets->weapon.shortNormalAttack);
  ASSERT_TRUE(assets->weapon.longNormalAttack);
  EXPECT_EQ(assets->weapon.longNormalAttack->Name(), "sniper_normal_fire");
  EXPECT_EQ(assets->weapon.continueHeaderFirst->Name(), "common_continue_first_sniper");
  // The default weapon of Guard is the shield: a header template's weapon word names it.
  EXPECT_TRUE(assets->skills[0]->actionHeader);
  // The second skill's header name is built with the weapon word, and only its buster variant was
  // published. With the shield's word in that place the name finds no asset, while the first
  // skill's header is still found.
  EXPECT_FALSE(assets->skills[1]->actionHeader);
}

// Shows which parts of a set are for characters only, then that the cache key is the member id and
// not the actor's id.
TEST_F(ActorAssetsLoadTest, EnemyIsKeyedByMemberIdAndGetsNoCharacterParts) {
  PublishEnemyContent();
  ActorData enemy = Enemy();
  Battle::ActorAssets* assets = Load(enemy);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->icon->Name(), "ar_900");
  EXPECT_FALSE(assets->miniIcon);
  EXPECT_FALSE(assets->fullBodySprite);
  EXPECT_TRUE(assets->recipe);
  EXPECT_FALSE(assets->weapon.baseRecipe);
  EXPECT_FALSE(assets->allBurstChargeActionHeader);
  ASSERT_EQ(assets->skills.size(), 1u);
  EXPECT_FALSE(assets->skills[0]->icon);
  EXPECT_TRUE(assets->skills[0]->recipe);
  EXPECT_EQ(assets->skills[0]->actionHeader->Name(), "em012_00042");
  EXPECT_TRUE(assets->passiveSkills.empty());

  // Another enemy with the same member id finds the same set and loads nothing.
  ActorData sameMember = enemy;
  sameMember.id = 901;
  // Counted before the second request, so an unchanged number proves the cache answered it. The
  // routine must also be over as soon as it is started, without waiting a frame.
  const size_t starts = fake_->started.size();
  auto again = RunOnStore(BattleResources::LoadActorAssetsAsync(sameMember));
  EXPECT_FALSE(again.IsRunning());
  EXPECT_EQ(fake_->started.size(), starts);
  EXPECT_EQ(BattleResources::GetActorAssets(sameMember), assets);
  EXPECT_TRUE(NothingLoaded());
}

// A round hands its enemies to the store's loads by reference: each load keeps what it needs,
// so the data may change or go while the load runs.
TEST_F(ActorAssetsLoadTest, TheRoundsLoadsThroughTheStoreKeepTheirOwnCopyOfTheEnemy) {
  PublishEnemyContent();
  Battle::IRoundResources* round = Battle::IRoundResources::Get();
  ASSERT_NE(round, nullptr);
  const ActorData enemy = Enemy();
  // Changed as soon as the load has begun, then freed before it ends.
  const auto handOver = [&](auto load) {
    auto passed = std::make_unique<ActorData>(enemy);
    engine::RoutineHandle handle = RunOnStore(load(*passed));
    // Each change would show if the load went back to the caller's object. A shifted member id
    // would store the set under another key, so the lookup by the untouched enemy would return
    // null; the other model id and the cleared skills would lose assets or entries. Freeing the
    // object last means that nothing may read it in later frames.
    passed->memberId += 100;
    passed->modelId = "em999";
    passed->activeSkills.clear();
    passed.reset();
    return handle;
  };
  const engine::RoutineHandle assetsLoad = handOver([&](const ActorData& d) { return round->LoadActorAssetsAsync(d); });
  EXPECT_TRUE(RunToEnd(assetsLoad));
  Pump(10);
  const std::shared_ptr<Battle::ActorAssets> assets = round->GetActorAssets(enemy);
  ASSERT_NE(assets, nullptr);
  EXPECT_EQ(assets->icon->Name(), "ar_900");
  EXPECT_TRUE(assets->recipe);
  ASSERT_EQ(assets->skills.size(), 1u);
  ASSERT_TRUE(assets->skills[0]->actionHeader);
  EXPECT_EQ(assets->skills[0]->actionHeader->Name(), "em012_00042");
  // The round's interface and the store's static getter must lead to one and the same object, not
  // to two sets with equal content.
  EXPECT_EQ(BattleResources::GetActorAssets(enemy), assets.get());

  const engine::RoutineHandle performanceLoad =
      handOver([&](const ActorData& d) { return round->LoadActorPerformanceAssetsAsync(assets, d); });
  EXPECT_TRUE(RunToEnd(performanceLoad));
  // The performance load works on the set it was handed. The cached entry must still be that set
  // afterwards, neither replaced nor dropped.
  EXPECT_EQ(round->GetActorAssets(enemy), assets);
}

TEST_F(ActorAssetsLoadTest, MissingAssetsLeaveEmptyFieldsAndTheSetIsStillCached) {
  // Nothing but the model recipe: every other load finds no bundle.
  PutData("character/recipe/pc_0007", "pc_0007", "Battle.ActorModelRecipe");
  Publish();
  BattleResources::Instance()->skillIcons = {};  // the store's start loaded the built-in sheet
  // Cleared just before the load, so the warnings checked at the end come from this load and not
  // from the setup.
  engine::Debug::ClearMessages();
  Battle::ActorAssets* assets = Load(Character());
  ASSERT_NE(assets, nullptr);
  EXPECT_TRUE(assets->recipe);
  EXPECT_FALSE(assets->icon);
  EXPECT_FALSE(assets->weapon.shortSettings);
  EXPECT_FALSE(assets->weapon.shortModel._meshParent);
  // Skills keep their entries even when nothing of them could be loaded. Code that walks the set
  // by skill index can rely on the count, but must check each field for null.
  ASSERT_EQ(assets->skills.size(), 2u);
  EXPECT_FALSE(assets->skills[0]->actionHeader);
  EXPECT_FALSE(assets->skills[0]->recipe);
  // No icon sheet: no icons, and no failure.
  EXPECT_FALSE(assets->skills[0]->icon);
  EXPECT_FALSE(assets->allBurstChargeActionHeader);
  // The header waits ended with the loads, and the misses were logged.
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "action header missing"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "all-burst-charge header missing"));
}

// The opposite of the test above: the recipe is absent while a skill header exists. The main check
// sits inside Load, which expects the routine to reach its end, so a wait for a recipe that never
// arrives would fail there.
TEST_F(ActorAssetsLoadTest, MissingModelRecipeDoesNotHoldTheRoutine) {
  PutData("actionheader/character", "skill_buster_fire_01", kHeader);
  Publish();
  engine::Debug::ClearMessages();
  ActorData actor = Character();
  actor.activeSkills.resize(1);  // no second skill: no all-burst-charge header either
  Battle::ActorAssets* assets = Load(actor);
  ASSERT_NE(assets, nullptr);
  EXPECT_FALSE(assets->recipe);
  EXPECT_TRUE(assets->skills[0]->actionHeader);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "model recipe missing"));
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "no second skill"));
}

TEST_F(ActorAssetsLoadTest, UnsafeNamesFromTheDataAreRefusedBeforeAnyDownload) {
  Publish();
  ActorData actor = Character();
  // Three separate fields that go into bundle or asset names each carry parent folder steps, so
  // the model, weapon and header paths are each tried with one.
  actor.modelId = "../../etc";
  actor.weaponShort.resourceId = "..//1";
  actor.activeSkills[0].actionHeaderId = "a/../../b";
  Battle::ActorAssets* assets = Load(actor);
  ASSERT_NE(assets, nullptr);
  // This loop also passes when no download was started. The logged refusal below is what shows
  // that a name was looked at and turned down.
  for (const auto& state : fake_->started) EXPECT_EQ(state->url.find(".."), std::string::npos) << state->url;
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Warning, "battle resource name refused"));
}

TEST_F(ActorAssetsLoadTest, WeaponPartLoadersSkipShortIdsAndColourZero) {
  PutCharacterContent();
  Publish();
  int calls = 0;
  // One generic lambda serves the mesh and the texture callback, so a single counter covers both
  // loaders.
  auto count = [&](auto*) { ++calls; };
  const struct {
    std::string resourceId;
    Battle::SoulbrandPart part;
  } nothing[] = {{"", Battle::SoulbrandPart::ShortRange},
                 {"012", Battle::SoulbrandPart::ShortRange},
                 {"01232", Battle::SoulbrandPart::Unknown}};
  // None of the three cases may start work: an empty id, an id too short to hold four model digits
  // and a colour, and a full id with an unknown part. Each routine ends in the call that starts
  // it.
  for (const auto& c : nothing) {
    auto mesh = RunOnStore(BattleResources::LoadWeaponMeshAsync(SoulbrandType::Buster, c.resourceId, c.part,
                                                                 std::function<void(engine::SceneObject*)>(count), nullptr));
    EXPECT_FALSE(mesh.IsRunning()) << c.resourceId;
  }
  // The last digit of 02040 is the colour, and 0 means there is no separate texture to fetch.
  auto dummy = RunOnStore(BattleResources::LoadWeaponTextureAsync(
      SoulbrandType::Sniper, "02040", Battle::SoulbrandPart::LongRange, std::function<void(engine::Texture*)>(count),
      nullptr));
  EXPECT_FALSE(dummy.IsRunning());
  // A skipped part does not report back with null; its callback is not called at all. Content was
  // published beforehand, so an empty download list means the loaders did not ask for it.
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(fake_->started.empty());
}

// --- replacement motions ---------------------------------------------------------------------

class AppendMotionTest : public ActorAssetsLoadTest {
 protected:
  // Adds one motion event to the header under test; a null name leaves that clip unset. The header
  // and the caller share the event object, so a test can read the swapped clips from the returned
  // pointer after the load.
  std::shared_ptr<Battle::MotionEventArgs> Event(const char* chara, const char* arms, bool change) {
    auto args = std::make_shared<Battle::MotionEventArgs>();
    if (chara) args->charaMotion = Clip(chara);
    if (arms) args->weaponMotion = Clip(arms);
    args->isNeedToChangeWeaponMotion = change;
    header_.motionArgs.push_back(args);
    return args;
  }
  engine::AnimationClip* Clip(const char* name) {
    clips_.push_back(std::make_unique<engine::AnimationClip>());
    clips_.back()->SetName(name);
    return clips_.back().get();
  }
  // Builds a set whose recipe counts as already loaded. Without the ended flag the motion load
  // would keep waiting, as the last test shows. The recipe is a fixture member, so the set only
  // points to it and a second call changes the skeleton for earlier sets too.
  std::shared_ptr<Battle::ActorAssets> AssetsWith(Battle::ActorModelSkeletonType skeleton) {
    recipe_.skeletonType = skeleton;
    auto assets = std::make_shared<Battle::ActorAssets>();
    assets->recipe = &recipe_;
    assets->recipeLoadEnded = true;
    return assets;
  }
  // Tells whether the routine reached its end, not whether clips were found. The results are read
  // from the events.
  bool Append(const ActorData& actor, std::shared_ptr<Battle::ActorAssets> assets) {
    auto handle = RunOnStore(BattleResources::LoadActionHeaderAppendMotion(actor, std::move(assets), &header_));
    return RunToEnd(handle);
  }
  Battle::ActionHeader header_;
  Battle::ActorModelRecipe recipe_;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

// Replacement names come from the clip's own name in lower case. Atk01 on a female skeleton
// becomes f_atk01, and Atk01_Arms_Short with a spear becomes atk01_arms_spear, where the last word
// gives way to the weapon kind.
TEST_F(AppendMotionTest, FemaleBodyClipsAndWeaponKindArmsClips) {
  PutClip("character/f_motion", "f_atk01");
  PutClip("character/f_motion", "f_idle");
  PutClip("character/motion", "atk01_arms_spear");
  Publish();
  auto attack = Event("Atk01", "Atk01_Arms_Short", true);
  auto idle = Event("Idle", "Idle_Arms_Short", false);
  // A second event with the same clip names must get its own replacement, so sharing one load may
  // not leave the later event with the old clip.
  auto twice = Event("Atk01", "Atk01_Arms_Short", true);
  ActorData actor = Character();
  actor.weaponShort.type = SoulbrandType::Spear;
  ASSERT_TRUE(Append(actor, AssetsWith(Battle::ActorModelSkeletonType::Character_Female)));
  EXPECT_EQ(attack->motion()->Name(), "f_atk01");
  EXPECT_EQ(idle->motion()->Name(), "f_idle");
  EXPECT_EQ(twice->motion()->Name(), "f_atk01");
  EXPECT_EQ(attack->armsMotion()->Name(), "atk01_arms_spear");
  EXPECT_EQ(twice->armsMotion()->Name(), "atk01_arms_spear");
  // An event that asks for no change keeps its own arms clip.
  EXPECT_EQ(idle->armsMotion()->Name(), "Idle_Arms_Short");
  // The same clip was asked for twice.
  EXPECT_GE(fake_->StartsOf(Url("character/motion.bundle")), 1);
  EXPECT_TRUE(NothingLoaded());
}

TEST_F(AppendMotionTest, DefaultSkeletonLoadsNoBodyClipsAndNoWeaponMeansLong) {
  PutClip("character/f_motion", "f_atk01");
  PutClip("character/motion", "atk01_arms_long");
  Publish();
  auto attack = Event("Atk01", "Atk01_Arms_Short", true);
  // Asks for a weapon change, but its clip name lacks the arms marker. No replacement name can be
  // formed, so the event keeps Atk02_Short.
  auto noMarker = Event("Atk02", "Atk02_Short", true);
  ActorData actor = Character();
  actor.weaponShort.type = SoulbrandType::_Terminator;
  ASSERT_TRUE(Append(actor, AssetsWith(Battle::ActorModelSkeletonType::Default)));
  EXPECT_EQ(attack->motion()->Name(), "Atk01");
  EXPECT_EQ(attack->armsMotion()->Name(), "atk01_arms_long");
  EXPECT_EQ(noMarker->armsMotion()->Name(), "Atk02_Short");
  // The female clip was published and would have been found. Zero starts shows that the default
  // skeleton does not even ask for its bundle.
  EXPECT_EQ(fake_->StartsOf(Url("character/f_motion.bundle")), 0);
}

// The motion load needs the skeleton type from the recipe, so it waits on the set's ended flag and
// not on the recipe pointer. Waiting on the pointer alone would never finish for an actor whose
// recipe is missing.
TEST_F(AppendMotionTest, WaitsForTheRecipeOnlyWhileItsLoadRuns) {
  Publish();
  Event("Atk01", nullptr, false);
  auto assets = std::make_shared<Battle::ActorAssets>();
  auto handle = RunOnStore(BattleResources::LoadActionHeaderAppendMotion(Character(), assets, &header_));
  Pump(5);
  EXPECT_TRUE(handle.IsRunning());
  assets->recipeLoadEnded = true;  // the recipe's load ended without it
  EXPECT_TRUE(RunToEnd(handle));
  // A header that never came ends at once.
  auto none = RunOnStore(BattleResources::LoadActionHeaderAppendMotion(Character(), assets, nullptr));
  EXPECT_FALSE(none.IsRunning());
}

}  // namespace
