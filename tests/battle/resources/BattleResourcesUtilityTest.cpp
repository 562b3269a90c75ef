/*
 * Exercises the path from a character or weapon id to a figure in the scene. The first part checks
 * the names that BattleResourcesUtility derives from ids and master data, then loads weapon sets
 * and figures from bundles written for the test, counting callbacks and downloads. The second part
 * needs no bundles: it builds templates, settings and action headers in memory, lets
 * ActorBuildUtility assemble weapons and figures from them, and has ActorMotionLoadUtility prepare
 * their scripts. A recording effect pool and the animation's slot list show what was prepared and
 * in which order.
 */
#include "battle/resources/BattleResourcesUtility.h"

#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActorBuildUtility.h"
#include "battle/resources/SkillAssets.h"
#include "engine/TextAsset.h"
#include "battle/resources/ActorMotionLoadUtility.h"
#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "battle/presentation/IEffectManager.h"
#include "battle/resources/IWeaponAssetsLoader.h"
#include "battle/resources/WeaponBuildUtility.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "net/player/User.h"
#include "tests/battle/resources/BattleContentFixture.h"
#include "tests/battle/resources/MasterWeaponTable.h"

namespace {

using Battle::BattleResourcesUtility;
using GameDefine::GenderType;
using GameDefine::SoulbrandType;

// Carries no behaviour of its own; the loaders need a component on which their routines can run.
class Host : public engine::Behaviour {};

// Installs rows for ids 1 and 8 only, both with the same recipe name and the same fixed weapon.
// Any difference in how the two are treated therefore comes from the id and not from the row.
void AddMasterCharacters(int32_t weaponId) {
  auto person = std::make_shared<Master::Person>();
  for (int32_t id : {1, 8}) {
    auto row = std::make_shared<Master::mst_characters>();
    row->id = id;
    row->actor_recipe = "PC_0008_Hero";
    row->fixed_equip_weapon_id = weaponId;
    person->mst_characters.push_back(row);
  }
  Master::MasterData::SetPerson(person);
  Master::MasterData::SetWeapon(battle_test::OneWeaponTable(55, {103, "01232", 201, "02040", 301, "03050"}));
  Master::MasterData::Reset();
}

TEST(BattleResourcesUtilityNames, RecipeAndWeaponNamesFollowTheTables) {
  // This test has no fixture to tidy up around it, so it resets the world itself, here and at its
  // end.
  engine::World::Reset();
  AddMasterCharacters(55);
  struct Case {
    int32_t id;
    GenderType gender;
    const char* recipe;
  };
  // Id 1 is the player: its recipe follows the user's gender and the row's PC_0008_Hero is
  // ignored. Id 8 takes the name from its row. Id 99 has no row and falls back to the male player
  // recipe even though the gender is Female.
  for (const Case c : {Case{1, GenderType::Female, "PC_0002_0001R_Female"}, Case{1, GenderType::Male, "PC_0001_0001R_Male"},
                       Case{8, GenderType::Female, "PC_0008_Hero"}, Case{99, GenderType::Female, "PC_0001_0001R_Male"}}) {
    Ostrel::Network::User::SetGender(c.gender);
    std::string bundle, asset;
    BattleResourcesUtility::GetActorModelRecipeName(c.id, bundle, asset);
    EXPECT_EQ(bundle, std::string("Character/Recipe/") + c.recipe) << c.id;
    EXPECT_EQ(asset, c.recipe);
  }
  EXPECT_EQ(BattleResourcesUtility::GetPlayerModelRecipeName(GenderType::Unknown), "");

  std::string bundle, asset;
  BattleResourcesUtility::GetWeaponModelRecipeName(SoulbrandType::Buster, bundle, asset);
  // Joining bundle and asset name with "|" checks both outputs in one comparison. For weapons the
  // bundle is shared by the types and the asset name picks the type, while an actor recipe has a
  // bundle of its own.
  EXPECT_EQ(bundle + "|" + asset, "Weapon/Recipe|Buster");
  BattleResourcesUtility::GetWeaponSettingsName(SoulbrandType::BowShield, bundle, asset);
  EXPECT_EQ(bundle + "|" + asset, "Character/Common/WeaponSettings|BowShield");
  BattleResourcesUtility::GetDefaultWeaponMotionSettingsName(SoulbrandType::Sniper, bundle, asset);
  EXPECT_EQ(bundle + "|" + asset, "Character/Common/DefaultWeaponMotions|Sniper");
  engine::World::Reset();
}

class BattleResourcesUtilityTest : public battle_test::BattleContentTest {
 protected:
  // The last digit of a five-digit mesh id is its colour: "01232" means model 0123 with the
  // texture in color2, and "02040" means model 0204 with colour 0. The sniper part gets no texture
  // and the buckler no mesh, so a full load meets a complete, a plain and an absent part.
  void PutWeaponContent(bool meshes) {
    PutData("weapon/recipe", "buster", "Battle.WeaponModelRecipe");
    PutData("character/common/defaultweaponmotions", "buster", "Battle.DefaultWeaponMotionSettings");
    if (!meshes) return;
    PutMesh("weapon/model/blade/buster", "assets/assetbundles/weapon/model/blade/buster/0123/blade.fbx");
    Put("weapon/model/blade/buster", "assets/assetbundles/weapon/model/blade/buster/0123/texture/color2/blade.tga",
        engine::BundleAssetType::Texture, R"({"width": 8, "height": 8})");
    PutMesh("weapon/model/nozzle/sniper", "assets/assetbundles/weapon/model/nozzle/sniper/0204/nozzle.fbx");
  }
  Host* MakeHost() { return engine::SceneObject::Create("Screen")->AddComponent<Host>(); }
};

// All three parts are requested in one call and answered by one callback, whatever was found: the
// short model has mesh and texture, the long model a mesh only, and the shield stays empty.
TEST_F(BattleResourcesUtilityTest, WeaponSetCallsBackOnceWithWhatWasFound) {
  PutWeaponContent(true);
  Publish(false);
  Host* host = MakeHost();
  int calls = 0;
  std::shared_ptr<Battle::SimpleWeaponAssets> got;
  auto handle = host->StartRoutine(BattleResourcesUtility::LoadWeaponAssetsAsync(
      host, SoulbrandType::Buster, "01232", SoulbrandType::Sniper, "02040", SoulbrandType::Buckler, "03050",
      [&](std::shared_ptr<Battle::SimpleWeaponAssets> assets) {
        ++calls;
        got = std::move(assets);
      }));
  ASSERT_TRUE(RunToEnd(handle));
  EXPECT_EQ(calls, 1);
  ASSERT_TRUE(got);
  EXPECT_EQ(got->baseRecipe->Name(), "buster");
  EXPECT_EQ(got->shortModel.meshID(), "01232");
  EXPECT_TRUE(got->shortModel._texture);
  EXPECT_TRUE(got->longModel._meshParent);
  EXPECT_FALSE(got->longModel._texture);  // colour 0
  EXPECT_FALSE(got->shieldModel._meshParent);
  ASSERT_TRUE(got->shortWeaponMotionSettings);
  EXPECT_NE(dynamic_cast<Battle::DefaultWeaponMotionSettings*>(got->shortWeaponMotionSettings.Get()), nullptr);
  // The set is complete and its bundles have already been given back, so the caller has no
  // references to release.
  EXPECT_TRUE(NothingLoaded());
}

// No content was put, so the manifest is empty. The callback still gets a non-null set whose
// fields are empty, and the ids "" and "x" must not stop it.
TEST_F(BattleResourcesUtilityTest, WeaponSetWithNothingFoundStillCallsBackOnce) {
  Publish(false);
  Host* host = MakeHost();
  int calls = 0;
  auto handle = host->StartRoutine(BattleResourcesUtility::LoadWeaponAssetsAsync(
      host, SoulbrandType::Buster, "01232", SoulbrandType::Sniper, "", SoulbrandType::Buckler, "x",
      [&](std::shared_ptr<Battle::SimpleWeaponAssets> assets) {
        ++calls;
        EXPECT_FALSE(assets->baseRecipe);
        EXPECT_FALSE(assets->shortModel._meshParent);
        EXPECT_FALSE(assets->shortWeaponMotionSettings);
      }));
  ASSERT_TRUE(RunToEnd(handle));
  // Extra frames after the routine has ended would bring out a late second callback.
  Pump(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(BattleResourcesUtilityTest, DisplayWeaponsUseTheBundleLoaderWhenNoneIsInstalled) {
  PutWeaponContent(true);
  Publish(false);
  // The slot has to be empty beforehand, otherwise the check after the load would not show that
  // the build call installed the loader itself.
  ASSERT_EQ(app::ServiceSlot<Battle::IWeaponAssetsLoader>::Get(), nullptr);
  Host* host = MakeHost();
  auto handle = host->StartRoutine(Battle::WeaponBuildUtility::CreateSimpleWeaponAsync(
      host, SoulbrandType::Buster, "01232", SoulbrandType::Sniper, "02040", SoulbrandType::Buckler, "03050",
      [](Battle::SimpleWeapon*) {}, Battle::WeaponForm::Short));
  ASSERT_TRUE(RunToEnd(handle));
  EXPECT_NE(app::ServiceSlot<Battle::IWeaponAssetsLoader>::Get(), nullptr);
  // Three weapon types are requested, yet each shared bundle is downloaded once.
  EXPECT_EQ(fake_->StartsOf(Url("weapon/recipe.bundle")), 1);
  EXPECT_EQ(fake_->StartsOf(Url("character/common/defaultweaponmotions.bundle")), 1);
}

TEST_F(BattleResourcesUtilityTest, SingleLoadRefusesNamesOutsideTheBundleTree) {
  Publish(false);
  Host* host = MakeHost();
  int calls = 0;
  auto handle = host->StartRoutine(BattleResourcesUtility::LoadAssetAsync<engine::TextAsset>(
      host, "Actor Recipe", "Character/Recipe/../../x", "x", [&](engine::TextAsset*) { ++calls; }));
  // No frame has been stepped yet: the ".." in the path ends the routine during its start, before
  // a download is requested.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(fake_->started.empty());
  EXPECT_EQ(calls, 0);
}

// Id 1 is built with the weapon flag on and its row names a fixed weapon, yet nothing may be
// fetched from weapon/recipe. Id 8 with the same flag and the same weapon does fetch it, which
// shows that the player is the exception.
TEST_F(BattleResourcesUtilityTest, FigureOfThePlayerNeverGetsAWeapon) {
  AddMasterCharacters(55);
  Ostrel::Network::User::SetGender(GenderType::Female);
  // Only the female player's and the hero's recipes are published. The male recipe, the name that
  // an id without a row resolves to, is left out.
  PutData("character/recipe/pc_0002_0001r_female", "pc_0002_0001r_female", "Battle.ActorModelRecipe");
  PutData("character/recipe/pc_0008_hero", "pc_0008_hero", "Battle.ActorModelRecipe");
  // Meshes are not needed here: the download of weapon/recipe alone tells whether a weapon was
  // asked for, and the figure must be made even when the meshes are not found.
  PutWeaponContent(false);
  Publish(false);
  Host* host = MakeHost();
  std::vector<Battle::MotionActor*> made;
  auto player = host->StartRoutine(
      Battle::ActorBuildUtility::CreateMotionActorAsync(host, 1, true, [&](Battle::MotionActor* m) { made.push_back(m); }));
  Pump(20);
  EXPECT_FALSE(player.IsRunning());
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->GetSceneObject()->Name(), "pc_0002_0001r_female");
  EXPECT_EQ(fake_->StartsOf(Url("weapon/recipe.bundle")), 0);

  // Another character loads its weapon set first.
  made.clear();
  host->StartRoutine(
      Battle::ActorBuildUtility::CreateMotionActorAsync(host, 8, true, [&](Battle::MotionActor* m) { made.push_back(m); }));
  Pump(30);
  EXPECT_EQ(made.size(), 1u);
  EXPECT_EQ(fake_->StartsOf(Url("weapon/recipe.bundle")), 1);

  // A character missing from the master data makes no figure.
  made.clear();
  host->StartRoutine(
      Battle::ActorBuildUtility::CreateMotionActorAsync(host, 404, false, [&](Battle::MotionActor* m) { made.push_back(m); }));
  Pump(10);
  EXPECT_TRUE(made.empty());
  EXPECT_TRUE(NothingLoaded());
}

// --- weapons, figures and prepared scripts ---------------------------------------------------

class RecordingPool : public Battle::Presentation::IEffectManager {
 public:
  // Names are kept in call order and repeats stay in the list, so tests can compare the exact
  // sequence. The name is read without a null check, so empty template entries have to be dropped
  // before they get here.
  void AddPoolEffect(engine::Object* effectTemplate) override { pooled.push_back(effectTemplate->Name()); }
  std::vector<std::string> pooled;
};

// Holds the content for the build tests in memory: a weapon skeleton, one short mesh, a body with
// a hand, and five action headers. There is no long or shield mesh.
class ActorBuildUtilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* skeleton = engine::SceneObject::CreateTemplate("WeaponSkeleton");
    skeleton->AddComponent<engine::Animator>();
    engine::SceneObject::CreateTemplate("joint_Root", skeleton);
    weaponRecipe_._WEAPON_TEMPLATE = skeleton;
    weaponRecipe_._MESH_SETTINGS.push_back({"0000", {}});
    engine::SceneObject* part = engine::SceneObject::CreateTemplate("part");
    engine::SceneObject::CreateTemplate("mesh", part)->AddComponent<engine::SkinnedMeshRenderer>();
    shortMesh_.SetMeshParent(part, "0102");

    engine::SceneObject* body = engine::SceneObject::CreateTemplate("Body");
    engine::SceneObject* hand = engine::SceneObject::CreateTemplate("hand_R", body);
    hand->AddComponent<engine::Animator>();
    modelRecipe_.modelTemplate = body;
    modelRecipe_.actorModelWeaponAttachName = {"hand_R"};
    modelRecipe_.SetName("PC_0008_Hero");

    weaponController_.AddState({"Idle"});
    shortSettings_._weaponAniCon = &weaponController_;
    // Burst headers reach the weapon through the settings of their form, whereas the normal and
    // continue headers are passed to CreateCharacterWeapon directly by MakeActor.
    shortSettings_._burstStartHeader = Header(shortBurst_, "short_burst");
    longSettings_._burstStartHeader = Header(longBurst_, "long_burst");
    Header(shortNormal_, "short_normal");
    Header(longNormal_, "long_normal");
    Header(continueFirst_, "continue_first");
    // From here on, effects prepared by the loader land in pool_, where the tests read them.
    app::ServiceSlot<Battle::Presentation::IEffectManager>::Set(pool_);
  }
  // Fills a header with one effect and one motion, which has a clip for the character and one for
  // the weapon. The names derive from the given one, so "short_normal" yields efc_short_normal,
  // short_normal_clip and short_normal_arms.
  Battle::ActionHeader* Header(Battle::ActionHeader& header, const std::string& name) {
    header.SetName(name);
    auto* effect = engine::SceneObject::CreateTemplate("efc_" + name);
    // The leading null stands for an unfilled effect entry, which preparation has to skip.
    header.effectTemplates = {nullptr, effect};
    auto clip = std::make_unique<engine::AnimationClip>();
    clip->SetName(name + "_clip");
    auto arms = std::make_unique<engine::AnimationClip>();
    arms->SetName(name + "_arms");
    auto args = std::make_shared<Battle::MotionEventArgs>();
    args->charaMotion = clip.get();
    args->weaponMotion = arms.get();
    header.motionArgs.push_back(args);
    // The motion arguments hold raw pointers, so the clips are stored in the fixture to outlive
    // them. Moving a unique_ptr leaves the address of its clip unchanged.
    clips_.push_back(std::move(clip));
    clips_.push_back(std::move(arms));
    return &header;
  }
  // The animation is handed to the weapon build, which makes the new weapon's animator known to
  // it; without that link the weapon clips would not be assigned later.
  Battle::Actor* MakeActor(Battle::WeaponForm form) {
    engine::SceneObject* object = engine::SceneObject::Create("Actor");
    auto* actor = object->AddComponent<Battle::Actor>();
    auto* animation = object->AddComponent<Battle::ActorAnimation>();
    Battle::ActorBuildUtility::CreateCharacterWeapon(object->GetTransform(), &weaponRecipe_, shortMesh_, {}, {},
                                                     animation, &shortSettings_, &longSettings_, &shortNormal_,
                                                     &longNormal_, &continueFirst_, form);
    return actor;
  }
  // Writes each assignment as slot:character clip/weapon clip, for example
  // "Dummy_Slot00:short_normal_clip/short_normal_arms", with "-" where no weapon clip was
  // assigned.
  static std::vector<std::string> Slots(Battle::Actor* actor) {
    std::vector<std::string> out;
    for (const auto& m : actor->anime()->assignedMotions())
      out.push_back(m.slot + ":" + m.charaMotion->Name() + "/" + (m.weaponMotion ? m.weaponMotion->Name() : "-"));
    return out;
  }

  Battle::WeaponModelRecipe weaponRecipe_;
  Battle::WeaponMeshData shortMesh_;
  Battle::ActorModelRecipe modelRecipe_;
  engine::RuntimeAnimatorController weaponController_;
  Battle::WeaponSettings shortSettings_, longSettings_;
  // A built weapon points at these headers rather than at copies, so they have to live as long as
  // the actors of a test.
  Battle::ActionHeader shortNormal_, longNormal_, shortBurst_, longBurst_, continueFirst_;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
  std::shared_ptr<RecordingPool> pool_ = std::make_shared<RecordingPool>();
};

TEST_F(ActorBuildUtilityTest, CharacterWeaponHangsOnItsParentWithItsScriptsAndOwnController) {
  Battle::Actor* actor = MakeActor(Battle::WeaponForm::Short);
  auto* weapon = actor->GetSceneObject()->GetComponentInChildren<Battle::ActorWeapon>(true);
  ASSERT_NE(weapon, nullptr);
  ASSERT_TRUE(weapon->model());
  engine::Transform* node = weapon->model()->_jointRoot.Get();
  ASSERT_NE(node, nullptr);
  // The copied skeleton is renamed: the node is called "Weapon", not "WeaponSkeleton" like its
  // template, and hangs directly below the actor.
  EXPECT_EQ(node->GetSceneObject()->Name(), "Weapon");
  EXPECT_EQ(node->Parent(), actor->GetTransform());
  EXPECT_EQ(weapon->model()->shortName(), "しょーと");
  EXPECT_NE(weapon->model()->meshShort(), nullptr);
  EXPECT_EQ(weapon->shortNormalAttack(), &shortNormal_);
  EXPECT_EQ(weapon->defaultForm(), Battle::WeaponForm::Short);
  ASSERT_NE(weapon->weaponAnimator(), nullptr);
  // The animator must run on a controller of its own, so neither the one from the settings nor
  // null is accepted.
  EXPECT_NE(weapon->weaponAnimator()->GetRuntimeAnimatorController(), &weaponController_);
  EXPECT_NE(weapon->weaponAnimator()->GetRuntimeAnimatorController(), nullptr);
  EXPECT_EQ(actor->anime()->weaponAnimator(), weapon->weaponAnimator());

  // Without a recipe the actor still gets its weapon component, without a model.
  engine::SceneObject* bare = engine::SceneObject::Create("Bare");
  auto* empty = Battle::ActorBuildUtility::CreateCharacterWeapon(bare->GetTransform(), nullptr, {}, {}, {}, nullptr,
                                                                 &shortSettings_, nullptr, &shortNormal_, nullptr,
                                                                 nullptr, Battle::WeaponForm::Long);
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->model());
  // Without a recipe the scripts are not attached either, although shortNormal_ was passed in;
  // only the default form is kept.
  EXPECT_EQ(empty->shortNormalAttack(), nullptr);
  EXPECT_EQ(empty->defaultForm(), Battle::WeaponForm::Long);
}

// Both normal attacks and the continue script are prepared for either form, but the burst only for
// the default one. That makes four headers, one slot each: Short leaves out long_burst and Long
// leaves out short_burst.
TEST_F(ActorBuildUtilityTest, WeaponScriptsOfTheDefaultFormArePrepared) {
  struct Case {
    Battle::WeaponForm form;
    std::vector<std::string> pooled;
  };
  for (const Case& c : {Case{Battle::WeaponForm::Short,
                             {"efc_short_normal", "efc_short_burst", "efc_long_normal", "efc_continue_first"}},
                        Case{Battle::WeaponForm::Long,
                             {"efc_short_normal", "efc_long_normal", "efc_long_burst", "efc_continue_first"}}}) {
    // One pool serves both cases, so names from the first would otherwise show up in the second.
    pool_->pooled.clear();
    Battle::Actor* actor = MakeActor(c.form);
    Battle::ActorMotionLoadUtility::Load(actor);
    EXPECT_EQ(pool_->pooled, c.pooled);
    ASSERT_EQ(actor->anime()->assignedMotions().size(), 4u);
    EXPECT_EQ(Slots(actor)[0], "Dummy_Slot00:short_normal_clip/short_normal_arms");
  }
}

TEST_F(ActorBuildUtilityTest, EachClipTakesOneSlotAndAScriptListIsPreparedInOrder) {
  engine::SceneObject* object = engine::SceneObject::Create("Actor");
  auto* actor = object->AddComponent<Battle::Actor>();
  object->AddComponent<Battle::ActorAnimation>();
  // The null is skipped, and the repeated short_normal shows the difference between effects and
  // clips: its effect is pooled again, giving 3 names, while its clip keeps the slot it already
  // has, giving 2 slots.
  Battle::ActionHeader* headers[] = {&shortNormal_, nullptr, &longNormal_, &shortNormal_};
  Battle::ActorMotionLoadUtility::Load(actor, std::span<Battle::ActionHeader* const>(headers));
  // No weapon animator: the arms clips are not assigned.
  EXPECT_EQ(Slots(actor), (std::vector<std::string>{"Dummy_Slot00:short_normal_clip/-", "Dummy_Slot01:long_normal_clip/-"}));
  EXPECT_EQ(pool_->pooled.size(), 3u);
  // A replacement clip is what gets assigned.
  auto female = std::make_unique<engine::AnimationClip>();
  female->SetName("f_continue");
  // The replacement is set after the header was built and must win over continue_first_clip. It
  // takes Slot02 because the two slots from the earlier Load stay occupied.
  continueFirst_.motionArgs[0]->SetMotion(female.get());
  Battle::ActorMotionLoadUtility::Load(actor, &continueFirst_);
  EXPECT_EQ(Slots(actor).back(), "Dummy_Slot02:f_continue/-");
}

// A figure is named after its recipe and not after the "Body" template. Built without a weapon
// recipe it still has a weapon component, just one without a model, so callers need to test the
// model and not the component.
TEST_F(ActorBuildUtilityTest, FiguresWithAndWithoutAWeapon) {
  Battle::MotionActor* plain = Battle::ActorBuildUtility::CreateMotionActor(&modelRecipe_);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->GetSceneObject()->Name(), "PC_0008_Hero");
  ASSERT_TRUE(plain->actorModel);
  ASSERT_TRUE(plain->weapon);
  EXPECT_FALSE(plain->weapon->model());
  EXPECT_EQ(plain->absorbMotionOffset()->actorModel(), plain->actorModel);

  Battle::MotionActor* armed = Battle::ActorBuildUtility::CreateMotionActor(
      true, &modelRecipe_, &weaponRecipe_, shortMesh_, {}, {}, nullptr, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(armed, nullptr);
  ASSERT_TRUE(armed->weapon);
  ASSERT_TRUE(armed->weapon->model());
  // The attach point is looked up in the copied body by the name in actorModelWeaponAttachName,
  // here "hand_R", and the weapon's root must hang below that very node.
  engine::Transform* hand = armed->actorModel->_modelWeaponAttach.at(0).Get();
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(armed->weapon->model()->_jointRoot->Parent(), hand);
  // A null recipe gives no figure at all, unlike a null weapon recipe, which still gives a weapon
  // component.
  EXPECT_EQ(Battle::ActorBuildUtility::CreateMotionActor(nullptr), nullptr);
}

}  // namespace
