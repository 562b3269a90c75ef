// Recipes read as data assets from the built-in resources, as the content ships them.
#include <gtest/gtest.h>

#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/BattleInfoRecipe.h"
#include "battle/resources/MapRecipe.h"
#include "battle/resources/MotionFactory.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "engine/Resources.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/support/EngineTest.h"

namespace {

// Writes small JSON assets into a resource folder, loads them by path through engine::Resources
// and checks the typed objects that come out. A file's "type" picks the class and its "fields"
// fill the members, which may nest records or point to other files. Some tests go on to use the
// result, making a map or a battle info from a recipe. The folder lives only between the engine's
// SetUp and TearDown, so each test starts with its own files.
class RecipeAssetsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder_ = std::make_unique<battletest::ResourceFolder>("recipe_assets");
  }
  // Undoes SetUp in reverse: the folder goes while the engine is still up, then the base class
  // tears the engine down.
  void TearDown() override {
    folder_.reset();
    EngineTest::TearDown();
  }
  std::unique_ptr<battletest::ResourceFolder> folder_;
};

TEST_F(RecipeAssetsTest, MapRecipeReadsPlacementAndNestedLighting) {
  // The recipe below names this file without its extension, as "Maps/stage". Its name after
  // loading is the "Stage" in the JSON, not the file name.
  folder_->Write("Maps/stage.prefab", R"({"name": "Stage", "children": [{"name": "Ground"}]})");
  folder_->Write("Maps/map001.asset", R"({"type": "Battle.MapRecipe", "fields": {
      "mapModel": {"asset": "Maps/stage", "kind": "template"},
      "mapModelPosition": [0, -1, 0], "cameraFOV": 40,
      "_environmentSettings": {"_fogInfo": {"fog": true, "fogDensity": 0.02, "fogMode": 1},
                               "_shadowInfo": {"_DirectionalLightStrength": 0.5}}}})");
  engine::Ref<Battle::MapRecipe> recipe = engine::Resources::Load<Battle::MapRecipe>("Maps/map001");
  ASSERT_TRUE(recipe);
  EXPECT_EQ(recipe->cameraFOV, 40.0f);
  EXPECT_EQ(recipe->mapModelPosition.y, -1.0f);
  ASSERT_TRUE(recipe->mapModel);
  EXPECT_EQ(recipe->mapModel->Name(), "Stage");
  const auto& env = recipe->_environmentSettings;
  EXPECT_TRUE(env._fogInfo.fog);
  EXPECT_FLOAT_EQ(env._fogInfo.fogDensity, 0.02f);
  // Enum fields are written as numbers, and 1 reads as Linear.
  EXPECT_EQ(env._fogInfo.fogMode, engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(env._shadowInfo._DirectionalLightStrength, 0.5f);
  // Fields left out keep their defaults.
  EXPECT_FLOAT_EQ(env._shaderInfo._HiLightPower, 1.0f);
  EXPECT_EQ(recipe->actorCurrentScale.x, 1.0f);

  engine::SceneObject* parent = engine::SceneObject::Create("MapParent");
  // The map is created under the given parent, and the recipe's position is applied as a local
  // one, so y is -1 relative to MapParent.
  engine::SceneObject* map = recipe->Make(parent->GetTransform());
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->GetTransform()->LocalPosition().y, -1.0f);
}

TEST_F(RecipeAssetsTest, ModelAndWeaponRecipesReadRecordsAndLists) {
  folder_->Write("Models/chara.asset", R"({"type": "Battle.PlayerModelRecipe", "fields": {
      "bodyData": {"rangeRadius": 1.5, "height": 4},
      "scale": 2, "skeletonType": 1,
      "actorModelWeaponAttachName": ["joint_HandR"], "effectBoneNames": ["", "joint_Hand"]}})");
  // Asked for as the base type, yet the object has the class named in the file; the cast below
  // proves it.
  engine::Ref<Battle::ActorModelRecipe> model = engine::Resources::Load<Battle::ActorModelRecipe>("Models/chara");
  ASSERT_TRUE(model);
  EXPECT_NE(dynamic_cast<Battle::PlayerModelRecipe*>(model.Get()), nullptr);
  EXPECT_FLOAT_EQ(model->bodyData.rangeRadius, 1.5f);
  EXPECT_FLOAT_EQ(model->bodyData.height, 4.0f);
  // bodyData is given only in part, so this member keeps its default of 2 beside the two values
  // that were read.
  EXPECT_FLOAT_EQ(model->bodyData.allPladationDistance, 2.0f);
  EXPECT_EQ(model->SkeletonType(), Battle::ActorModelSkeletonType::Character_Female);
  // The empty first name is kept as an entry, so the later names keep their positions.
  EXPECT_EQ(model->effectBoneNames.size(), 2u);

  folder_->Write("Weapons/mesh.prefab", R"({"name": "Mesh"})");
  folder_->Write("Weapons/short.asset", R"({"type": "Battle.WeaponModelRecipe", "fields": {
      "_WEAPON_NAME": "short",
      "_MESH_SETTINGS": [{"_MESH_ID": "01", "_MESH_TEMPLATES": [{"asset": "Weapons/mesh", "kind": "template"}]},
                         {}]}})");
  engine::Ref<Battle::WeaponModelRecipe> weapon = engine::Resources::Load<Battle::WeaponModelRecipe>("Weapons/short");
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->weaponName(), "short");
  ASSERT_EQ(weapon->_MESH_SETTINGS.size(), 2u);
  // The second entry is written as {} and still becomes an element, with the default id "0000".
  EXPECT_EQ(weapon->_MESH_SETTINGS[1]._MESH_ID, "0000");
  // "0102" begins with the first entry's "01" and takes it. "0200" does not, and gets the entry
  // with the default id.
  EXPECT_EQ(weapon->ChooseMeshSettings("0102"), &weapon->_MESH_SETTINGS[0]);
  EXPECT_EQ(weapon->ChooseMeshSettings("0200"), &weapon->_MESH_SETTINGS[1]);
  ASSERT_EQ(weapon->_MESH_SETTINGS[0]._MESH_TEMPLATES.size(), 1u);
  EXPECT_TRUE(weapon->_MESH_SETTINGS[0]._MESH_TEMPLATES[0]);
}

TEST_F(RecipeAssetsTest, BattleInfoRecipeLinksEntryRecipes) {
  folder_->Write("Local/map.asset", R"({"type": "Battle.MapInfoRecipe", "fields": {"mapId": "m9", "assetBundle": true}})");
  folder_->Write("Local/player.asset", R"({"type": "Battle.ActorInfoRecipe", "fields": {"assetBundle": true}})");
  // References to data assets carry their type as well as their path. Only one map and the npc2
  // place are filled here.
  folder_->Write("Local/battle.asset", R"({"type": "Battle.BattleInfoRecipe", "fields": {
      "map": {"asset": "Local/map", "kind": "data", "type": "Battle.MapInfoRecipe"},
      "npc2": {"asset": "Local/player", "kind": "data", "type": "Battle.ActorInfoRecipe"}}})");
  engine::Ref<Battle::BattleInfoRecipe> recipe = engine::Resources::Load<Battle::BattleInfoRecipe>("Local/battle");
  ASSERT_TRUE(recipe);
  std::shared_ptr<Battle::BattleInfo> info = recipe->Make();
  // Places left out of the recipe add nothing, so each list holds exactly one entry.
  ASSERT_EQ(info->maps.size(), 1u);
  EXPECT_EQ(info->maps[0].resourceID, "m9");
  ASSERT_EQ(info->characters.size(), 1u);
  // The player.asset file states no actor type: being linked as npc2 is what makes the entry a
  // NonPlayer.
  EXPECT_EQ(info->characters[0].data.type, Battle::ActorType::NonPlayer);
}

TEST_F(RecipeAssetsTest, MotionFactoryLoadsClipsByPath) {
  folder_->Write("Motion/idle.asset", R"({"type": "engine.AnimationClip", "fields": {"length": 1.25}})");
  engine::SceneObject* holder = engine::SceneObject::Create("factories");
  auto* motions = holder->AddComponent<Battle::MotionFactory>();
  engine::AnimationClip* clip = motions->Create("Motion/idle", nullptr);
  ASSERT_NE(clip, nullptr);
  EXPECT_FLOAT_EQ(clip->length(), 1.25f);
  // Nothing was written at this path, and the factory answers with null, so callers have to check
  // the result.
  EXPECT_EQ(motions->Create("Motion/run", nullptr), nullptr);
}

}  // namespace
