/*
 * Checks lobby characters from creation to disposal: which animation sets get bound, how the two
 * transition algorithms play them, touch picking, visibility, and the builder that starts from
 * master data. The first group mostly calls BaseCampCharacter::Create directly with the fixture's
 * recipe, setting and table. The second adds master rows and a fake asset loader, and runs
 * OutGameCharacterCreate's routines over a few frames until their callback hands over a character.
 * User gender and master data are static state, which TearDown puts back.
 */
#include "outgame/basecamp/BaseCampCharacter.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "battle/actors/Actor.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/rendering/Camera.h"
#include "net/player/User.h"
#include "outgame/basecamp/CharacterActorTouchHelper.h"
#include "outgame/basecamp/OutGameCharacterCreate.h"
#include "tests/outgame/basecamp/LobbyCharacterFixture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace OutGame::testing {
namespace {

// Whether the facial clip playing on the model's morph layer 0 loops.
bool FacialLooping(CharacterModel::ExtensionAnimator* facade) {
  // False also covers a model without the morph component or layer, so the tests check the
  // requested facial clip's name beside it.
  auto* morph = facade->GetSceneObject()->GetComponent<Corvel::MultiBlendShapeAnimator>();
  Corvel::MorphAnimationLayer* layer = morph ? morph->GetLayer(0) : nullptr;
  return layer && layer->GetAnimationTrack(layer->mainTrackIndex)->isLooping;
}

using Algorithm = BaseCampCharacter::TransitionAlgorithm;

class LobbyCharacterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Fixes the screen size so that the touch points below have a known meaning: (640, 360) is the
    // exact centre.
    engine::Screen::SetResolution(1280, 720, true);
    f.Init();
  }
  void TearDown() override {
    Ostrel::Network::User::SetGender(GameDefine::GenderType::Unknown);
    Master::MasterData::SetPerson(nullptr);
    Master::MasterData::Reset();
    EngineTest::TearDown();
  }

  static int Models(const std::string& name = "ch_test(Clone)") {
    int count = 0;
    // Looks at the scene's roots and not their children, so a model put under a holder isn't
    // counted.
    for (engine::SceneObject* root : engine::SceneManager::GetActiveScene()->GetRootObjects())
      if (root->Name() == name || root->Name() == "ch_test") ++count;
    return count;
  }

  LobbyCharacterFixture f;
};

// What each table size binds under the state-machine set-up: the override slots with their
// clips, and the states whose entry plays a facial clip.
TEST_F(LobbyCharacterTest, BehaviourSetUpBindsSetsBelowTheTableSize) {
  std::ostringstream golden;
  // Sizes 0 and 1 hold no set with clips, since set 0 is the placeholder; from size 2 on, set 1
  // has a body and a face clip.
  for (int size : {0, 1, 2, 5, 18, 20}) {
    f.MakeTable(size);
    auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
    ASSERT_TRUE(character) << size;
    golden << "sets " << size << ":";
    for (const auto& [slot, clip] : character->extensionAnimator()->overrideController()->Slots())
      golden << " " << slot << "=" << (clip ? clip->Name() : "null");
    // Entering a bound state plays its facial clip.
    engine::Animator* animator = character->extensionAnimator()->animator();
    animator->Play("Idle", 0, 0);
    Step(1, 0.0F);  // a play takes effect at the next evaluation
    golden << " | Idle face " << character->extensionAnimator()->lastRequestedFacialClipName().value_or("none");
    golden << "\n";
    // The next MakeTable frees the clips this character was made with, so it has to go first.
    character->Dispose();
  }
  engine::testing::ExpectGoldenFile(golden.str(), std::string(GAME_SOURCE_DIR) + "/tests/outgame/data/lobby_character_bindings.golden.txt");
}

TEST_F(LobbyCharacterTest, WithoutATableTheBehaviourSetUpBindsNothing) {
  auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, nullptr);
  ASSERT_TRUE(character);
  EXPECT_TRUE(character->useDummyAnimationTable());
  EXPECT_TRUE(character->extensionAnimator()->overrideController()->Slots().empty());
  character->extensionAnimator()->PlayAnimationSet(CharacterModel::AnimationSetId::_03_Joy);  // no table: nothing plays, no trigger
  EXPECT_FALSE(character->extensionAnimator()->animator()->IsTriggerSet("CallAction"));
  // Changed before the next Create, which is given the same setting; the first character's checks
  // are already done.
  f.setting.transitionAlgorithm = Algorithm::SimpleLoop;
  auto loop = BaseCampCharacter::Create(&f.recipe, &f.setting, nullptr);
  ASSERT_TRUE(loop);
  loop->extensionAnimator()->PlayAnimationSet(CharacterModel::AnimationSetId::_01_Wait);
  EXPECT_TRUE(loop->extensionAnimator()->animator()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(LobbyCharacterTest, BothAlgorithmsPlayASet) {
  // Five sets give ids 0 to 4, so set 3 can play and set 5 lies just beyond the table.
  f.MakeTable(5);
  auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  ASSERT_TRUE(character);
  EXPECT_EQ(character->name(), "ch_test");
  EXPECT_FLOAT_EQ(character->transform()->LocalScale().x, 2);
  EXPECT_TRUE(character->transform()->GetSceneObject()->GetComponentInChildren<Chara::Lighting::SkinnedMeshCombiner>()->merged);
  CharacterModel::ExtensionAnimator* facade = character->extensionAnimator();
  facade->PlayAnimationSet(CharacterModel::AnimationSetId::_03_Joy);
  Step(2, 0.05F);
  // After two steps of 0.05 s the animator may still be blending, when the target counts as the
  // next state and not yet the current one. Either proves that the request got through.
  EXPECT_TRUE(facade->animator()->GetCurrentAnimatorStateInfo(0).IsName("_03_Joy") ||
              facade->animator()->GetNextAnimatorStateInfo(0).IsName("_03_Joy"));
  EXPECT_EQ(facade->lastRequestedFacialClipName(), "face3");
  EXPECT_FALSE(FacialLooping(facade));  // set 3's body clip does not loop
  facade->PlayAnimationSet(CharacterModel::AnimationSetId::_05_Anger2);  // beyond the table: nothing changes
  EXPECT_EQ(facade->lastRequestedAnimationSetId(), CharacterModel::AnimationSetId::_05_Anger2);
  EXPECT_EQ(facade->animator()->GetInteger("ActionNumber"), 3);

  f.setting.transitionAlgorithm = Algorithm::SimpleLoop;
  auto loop = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  ASSERT_TRUE(loop);
  loop->extensionAnimator()->PlayAnimationSet(CharacterModel::AnimationSetId::_02_Greeting);
  Step(1, 0.0F);
  EXPECT_TRUE(loop->extensionAnimator()->animator()->GetCurrentAnimatorStateInfo(0).IsName("IsolateState"));
  // This algorithm plays through one state: the set's body clip goes into the slot Dummy_Action,
  // and IsolateState is the state that runs.
  EXPECT_EQ(loop->extensionAnimator()->overrideController()->GetClip("Dummy_Action"), f.table->AnimationSetList()[2].animClip.Get());
  EXPECT_EQ(loop->extensionAnimator()->lastRequestedFacialClipName(), "face2");
  // body2 doesn't loop, so here the facial loop doesn't follow the body clip, unlike set 3 above.
  EXPECT_TRUE(FacialLooping(loop->extensionAnimator()));
  // The shared controller is never changed by a character.
  EXPECT_TRUE(f.controller->Slots().empty());
}

TEST_F(LobbyCharacterTest, MissingPartsGiveNoCharacter) {
  f.MakeTable(2);
  // Each call breaks one thing and keeps the rest valid, so the refusal can be traced to it. A
  // null table isn't among them, because a character is still created without one.
  EXPECT_FALSE(BaseCampCharacter::Create(nullptr, &f.setting, f.table.get()));
  EXPECT_FALSE(BaseCampCharacter::Create(&f.recipe, nullptr, f.table.get()));
  Battle::ActorModelRecipe bare;
  bare.modelTemplate = engine::SceneObject::CreateTemplate("bare");
  EXPECT_FALSE(BaseCampCharacter::Create(&bare, &f.setting, f.table.get()));
  Battle::ActorModelRecipe empty;
  EXPECT_FALSE(BaseCampCharacter::Create(&empty, &f.setting, f.table.get()));
}

TEST_F(LobbyCharacterTest, TouchHitsTheJointUnderThePointUntilSwitchedOff) {
  f.MakeTable(2);
  auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  ASSERT_TRUE(character);
  // Undoes the recipe's scale of 2, which would put joint_Body at height 2. At scale 1 it stands
  // at height 1, level with the camera, so the centre of the screen points straight at it.
  character->transform()->SetLocalScale({1, 1, 1});
  engine::SceneObject* eye = engine::SceneObject::Create("Camera");
  eye->GetTransform()->SetPosition({0, 1, -5});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  engine::Transform* hit = character->Touch({640, 360}, camera);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject()->Name(), "joint_Body");
  // 0.6 above the centre at 5 units: 360 + 0.12 / tan(30°) × 360.
  hit = character->Touch({640, 434.8F}, camera);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject()->Name(), "joint_Head");
  EXPECT_FALSE(character->Touch({100, 100}, camera));
  EXPECT_FALSE(character->Touch({640, 360}, nullptr));
  character->DisableTouch();
  EXPECT_FALSE(character->Touch({640, 360}, camera));
  character->EnableTouch();
  EXPECT_TRUE(character->Touch({640, 360}, camera));
}

// A battle actor's model sits under its "ModelParent"/"ModelSet" holders; the first model there
// with touch colliders answers, as the lobby character does.
TEST_F(LobbyCharacterTest, ABattleActorsModelTakesTheSameTouchesUnderItsHolders) {
  f.MakeTable(2);
  auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  ASSERT_TRUE(character);
  character->transform()->SetLocalScale({1, 1, 1});
  auto* actor = engine::SceneObject::Create("actor")->AddComponent<Battle::Actor>();
  EXPECT_EQ(CharacterActorTouchHelper::FindRequieredComponentOnActor(nullptr), nullptr);
  EXPECT_EQ(CharacterActorTouchHelper::FindRequieredComponentOnActor(actor), nullptr) << "no holders";
  // The lookup is repeated as the hierarchy grows, to show that a missing link gives null at each
  // stage: no actor, no holders, then holders without a model.
  engine::SceneObject* holder = engine::SceneObject::Create(CharacterActorTouchHelper::ChildName);
  holder->GetTransform()->SetParent(actor->GetTransform());
  engine::SceneObject* set = engine::SceneObject::Create(CharacterActorTouchHelper::ChildChildName);
  set->GetTransform()->SetParent(holder->GetTransform());
  EXPECT_EQ(CharacterActorTouchHelper::FindRequieredComponentOnActor(actor), nullptr) << "no model";
  // A first child without touch colliders: the search has to pass over it to reach the character's
  // model.
  engine::SceneObject::Create("weapon")->GetTransform()->SetParent(set->GetTransform());
  character->transform()->SetParent(set->GetTransform(), false);
  ASSERT_NE(CharacterActorTouchHelper::FindRequieredComponentOnActor(actor), nullptr);

  engine::SceneObject* eye = engine::SceneObject::Create("Camera");
  eye->GetTransform()->SetPosition({0, 1, -5});
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->SetFieldOfView(60);
  engine::Transform* hit = CharacterActorTouchHelper::Touch(actor, {640, 360}, camera);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetSceneObject()->Name(), "joint_Body");
  CharacterActorTouchHelper::DisableTouch(actor);
  EXPECT_FALSE(CharacterActorTouchHelper::Touch(actor, {640, 360}, camera));
  CharacterActorTouchHelper::EnableTouch(actor);
  EXPECT_TRUE(CharacterActorTouchHelper::Touch(actor, {640, 360}, camera));
  EXPECT_FALSE(CharacterActorTouchHelper::Touch(actor, {640, 360}, nullptr));
}

TEST_F(LobbyCharacterTest, ShowsHidesAndDisposesOnce) {
  f.MakeTable(2);
  auto character = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  ASSERT_TRUE(character);
  auto* renderer = character->transform()->GetSceneObject()->GetComponentInChildren<engine::MeshRenderer>();
  character->SetVisible(false);
  EXPECT_FALSE(renderer->Enabled());
  character->SetVisible(true);
  EXPECT_TRUE(renderer->Enabled());
  EXPECT_TRUE(character->isAvailavle());
  character->Dispose();
  EXPECT_TRUE(character->disposed());
  EXPECT_FALSE(character->isAvailavle());
  EXPECT_EQ(character->transform(), nullptr);
  EXPECT_EQ(character->extensionAnimator(), nullptr);
  character->Dispose();  // a second time does nothing
  character->SetVisible(false);
  Step();
  EXPECT_EQ(Models(), 0);
  std::shared_ptr<BaseCampCharacter> held = BaseCampCharacter::Create(&f.recipe, &f.setting, f.table.get());
  // Destroy clears the caller's pointer as well, so the second call below gets null and has to
  // accept it.
  BaseCampCharacter::Destroy(held);
  EXPECT_EQ(held, nullptr);
  BaseCampCharacter::Destroy(held);
}

TEST_F(LobbyCharacterTest, RecipeNameSwapsOnlyForTheFemaleAvatar) {
  struct Case {
    int id;
    bool female;
    const char* recipe;
    const char* expected;
  };
  // Both occurrences of 0001 and the word Male change, with or without underscores around them.
  // The third case has the avatar's id but not the female flag, the fourth has the flag but
  // another id; both names stay as they are.
  for (const Case& c : {Case{1, true, "ch0001_Male_0001_a", "ch0002_Female_0002_a"},
                        Case{1, true, "0001_Male0001_", "0002_Female0002_"}, Case{1, false, "0001_Male", "0001_Male"},
                        Case{2, true, "0001_Male", "0001_Male"}})
    EXPECT_EQ(OutGameCharacterCreate::RecipeNameFor(c.id, c.recipe, c.female), c.expected) << c.id << c.recipe;
}

class CharacterCreateTest : public LobbyCharacterTest {
 protected:
  void SetUp() override {
    LobbyCharacterTest::SetUp();
    auto person = std::make_shared<Master::Person>();
    // Row 4 exists with an empty recipe name, while id 99, used below, has no row at all; the
    // builder has to give up in both cases.
    for (auto [id, recipe] : {std::pair{1, "pc0001_Male"}, std::pair{3, "ch0003"}, std::pair{4, ""}}) {
      auto row = std::make_shared<Master::mst_characters>();
      row->id = id;
      row->actor_recipe = recipe;
      person->mst_characters.push_back(row);
    }
    Master::MasterData::SetPerson(person);
    Master::MasterData::Reset();
    f.MakeTable(3);
    builder = engine::SceneObject::Create("Builder")->AddComponent<OutGameCharacterCreate>();
    builder->ANIM_SET = f.setting;
    // Answers at once and notes each request as bundle:asset. withTable is read at call time, so a
    // test can take the table away between builds; a request for another asset gets the recipe.
    builder->SetAssetLoader([this](const std::string& bundle, const std::string& asset, auto done) {
      requests.push_back(bundle + ":" + asset);
      if (asset == OutGameCharacterCreate::ANIMATION_TABLE_NAME) done(withTable ? f.table.get() : nullptr);
      else done(&f.recipe);
    });
  }

  // Returns null if the routine never calls back. The callback writes into a local through a
  // reference, so the routine has to finish within the four steps.
  std::shared_ptr<BaseCampCharacter> Build(int id, bool single = true) {
    std::shared_ptr<BaseCampCharacter> got;
    called = false;
    builder->StartRoutine(single ? builder->SingleCharacterCreate(id, [&](auto c) { got = c, called = true; })
                                 : builder->CharacterCreate(id, false, [&](auto c) { got = c, called = true; }));
    Step(4);
    return got;
  }

  OutGameCharacterCreate* builder = nullptr;
  std::vector<std::string> requests;
  bool withTable = true;
  bool called = false;
};

TEST_F(CharacterCreateTest, BuildsFromTheMasterRowsRecipeAndTable) {
  auto first = Build(3);
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->useDummyAnimationTable());
  // Checked before the second build, since the list keeps growing. The recipe is asked for first,
  // then the table from the model's bundle, both under the name in the master row.
  EXPECT_EQ(requests, (std::vector<std::string>{"Character/Recipe/ch0003:ch0003", "character/model/ch0003:basecampanimationsettable"}));
  auto second = Build(3);
  Step();
  EXPECT_TRUE(first->disposed());
  EXPECT_EQ(Models(), 1);  // two single builds leave one model
  // The other routine adds a model and leaves the current one alone, so second is still alive
  // afterwards.
  auto third = Build(3, false);
  Step();
  EXPECT_EQ(Models(), 2);
  EXPECT_FALSE(second->disposed());

  // A missing table doesn't stop the build: the loader hands over null and the character falls
  // back to the dummy table.
  withTable = false;
  auto dummy = Build(3);
  ASSERT_TRUE(dummy);
  EXPECT_TRUE(dummy->useDummyAnimationTable());
}

TEST_F(CharacterCreateTest, NoRowOrRecipeNameMeansNoBuildAndNoCallback) {
  Build(4);
  EXPECT_FALSE(called);
  Build(99);
  EXPECT_FALSE(called);
  // Neither case gets as far as asking the loader for an asset.
  EXPECT_TRUE(requests.empty());
  // Set before the build, because the recipe name depends on it: pc0001_Male becomes pc0002_Female
  // in both the bundle and the asset name.
  Ostrel::Network::User::SetGender(GameDefine::GenderType::Female);
  Build(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(requests.front(), "Character/Recipe/pc0002_Female:pc0002_Female");
}

}  // namespace
}  // namespace OutGame::testing
