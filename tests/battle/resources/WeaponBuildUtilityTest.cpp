/*
 * Builds display weapons from small hand-made scene objects and checks the resulting hierarchy,
 * labels, materials and form. The fixture prepares a skeleton, a recipe and three mesh assets, and
 * registers a fake loader in the service slot that the lookup by master id goes through. That path
 * runs as a routine: the master row supplies kinds and ids, the loader answers a frame later, and
 * the finished weapon reaches the caller's callback. Tests therefore have to step the engine
 * before they look at the result.
 */
#include "battle/resources/WeaponBuildUtility.h"

#include <gtest/gtest.h>

#include "app/ServiceSlot.h"
#include "battle/resources/IWeaponAssetsLoader.h"
#include "data/master/MasterData.h"
#include "data/master/MasterGroups.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/battle/resources/MasterWeaponTable.h"
#include "tests/support/EngineTest.h"

namespace {

using Battle::SoulbrandType;

// An empty component that gives the build routine something to run on; its scene object becomes
// the parent of the finished model.
class Host : public engine::Behaviour {};

// One recorded request, kept so a test can compare the kinds and ids that were read from the
// master row.
struct LoadCall {
  SoulbrandType shortType, longType, shieldType;
  std::string shortID, longID, shieldID;
};

// Hands back prepared assets a frame after it is asked.
class FakeLoader : public Battle::IWeaponAssetsLoader {
 public:
  std::shared_ptr<Battle::SimpleWeaponAssets> assets;
  std::vector<LoadCall> calls;
  engine::Routine LoadWeaponAssetsAsync(SoulbrandType shortType, std::string shortResourceID, SoulbrandType longType,
                                        std::string longResourceID, SoulbrandType shieldType,
                                        std::string shieldResourceID,
                                        std::function<void(std::shared_ptr<Battle::SimpleWeaponAssets>)> onLoaded) override {
    // Recording happens in this plain function, not in the coroutine, so the request is logged as
    // soon as it is made, before the frame wait.
    calls.push_back({shortType, longType, shieldType, shortResourceID, longResourceID, shieldResourceID});
    return Load(assets, std::move(onLoaded));
  }
  // Being static and taking its arguments by value, the coroutine keeps the assets and the
  // callback in its own frame and does not depend on the loader object while it is suspended.
  static engine::Routine Load(std::shared_ptr<Battle::SimpleWeaponAssets> assets,
                              std::function<void(std::shared_ptr<Battle::SimpleWeaponAssets>)> onLoaded) {
    co_await engine::WaitForNextFrame{};
    onLoaded(assets);
  }
};

class WeaponBuildUtilityTest : public engine::testing::EngineTest {
 protected:
  // The template hierarchy is Weapon/joint_Root/joint_Gun. The joint starts without children,
  // which lets the muzzle test count exactly what the build adds to it.
  void SetUp() override {
    EngineTest::SetUp();
    skeleton_ = engine::SceneObject::CreateTemplate("Weapon");
    engine::SceneObject* root = engine::SceneObject::CreateTemplate("joint_Root", skeleton_);
    engine::SceneObject::CreateTemplate("joint_Gun", root);
    recipe_._WEAPON_TEMPLATE = skeleton_;
    recipe_._MESH_SETTINGS.push_back({"0000", {}});
    assets_ = std::make_shared<Battle::SimpleWeaponAssets>();
    assets_->baseRecipe = &recipe_;
    assets_->shortModel.SetMeshParent(MeshAsset("short", false), "0102");
    // The long part is the one asset with a muzzle, so a muzzle on the finished weapon must come
    // from it.
    assets_->longModel.SetMeshParent(MeshAsset("long", true), "0103");
    assets_->shieldModel.SetMeshParent(MeshAsset("shield", false), "0104");
    loader_ = std::make_shared<FakeLoader>();
    loader_->assets = assets_;
    // The slot is filled before each test because CreateSimpleWeaponAsync is given no loader of
    // its own.
    app::ServiceSlot<Battle::IWeaponAssetsLoader>::Set(loader_);
  }
  // Gives a root with a "mesh" child carrying the renderer. With a muzzle it also gets its own
  // joint_Gun, whose name matches the skeleton's joint so the build can pair the two.
  engine::SceneObject* MeshAsset(const char* name, bool muzzle) {
    engine::SceneObject* root = engine::SceneObject::CreateTemplate(name);
    engine::SceneObject* mesh = engine::SceneObject::CreateTemplate("mesh", root);
    mesh->AddComponent<engine::SkinnedMeshRenderer>();
    if (muzzle) {
      engine::SceneObject* gun = engine::SceneObject::CreateTemplate("joint_Gun", root);
      engine::SceneObject::CreateTemplate("muzzle", gun);
    }
    return root;
  }
  // The row lists kind and resource id for the short, long and shield parts, then the default
  // part. The tests below read 101, 201 and 301 back as Short, Sniper and Buckler.
  static void AddMasterWeapon(int32_t id, int32_t defaultPart) {
    Master::MasterData::SetWeapon(battle_test::OneWeaponTable(id, {101, "0102", 201, "0203", 301, "0304", defaultPart}));
    Master::MasterData::Reset();
  }

  engine::SceneObject* skeleton_ = nullptr;
  Battle::WeaponModelRecipe recipe_;
  std::shared_ptr<Battle::SimpleWeaponAssets> assets_;
  std::shared_ptr<FakeLoader> loader_;
};

TEST_F(WeaponBuildUtilityTest, DisplayWeaponHasThreePartsLabelsAndOneMuzzle) {
  engine::SceneObject* screen = engine::SceneObject::Create("Screen");
  Battle::SimpleWeapon* weapon =
      Battle::WeaponBuildUtility::CreateSimpleWeapon(screen, &recipe_, assets_->shortModel, assets_->longModel,
                                                     assets_->shieldModel, nullptr, Battle::WeaponForm::Short);
  ASSERT_NE(weapon, nullptr);
  const auto& model = *weapon->model();
  EXPECT_EQ(model._model->GetTransform()->Parent(), screen->GetTransform());
  // The joint root is the screen object's transform, the parent that was passed in, and not the
  // joint_Root node of the skeleton.
  EXPECT_EQ(model._jointRoot.Get(), screen->GetTransform());
  ASSERT_NE(model.meshShort(), nullptr);
  ASSERT_NE(model.meshLong(), nullptr);
  ASSERT_NE(model.meshShield(), nullptr);
  EXPECT_TRUE(model.meshLong()->UpdateWhenOffscreen());
  EXPECT_EQ(model.shortName(), "しょーと");
  EXPECT_EQ(model.longName(), "ろんぐ");
  EXPECT_EQ(model.shieldName(), "しーるど");
  EXPECT_EQ(weapon->form(), Battle::WeaponForm::Short);
  // The long part's muzzle is copied onto the skeleton node of the same name as its parent.
  engine::Transform* gun = model._model->GetTransform()->Find("joint_Root/joint_Gun");
  ASSERT_NE(gun, nullptr);
  // One child means the muzzle was copied once and the short and shield parts added nothing to the
  // joint.
  ASSERT_EQ(gun->ChildCount(), 1);
  EXPECT_EQ(gun->GetChild(0)->GetSceneObject()->Name(), "muzzle(Clone)");
}

// The texture must land on a material belonging to the copy. Writing it to the shared material
// would change every renderer using that material, so the shared one is checked to be still
// without a texture.
TEST_F(WeaponBuildUtilityTest, TextureGoesToTheCopysOwnMaterial) {
  engine::Material shared;
  auto* original = assets_->shortModel._meshParent->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  original->SetSharedMaterial(&shared);
  engine::Texture texture;
  assets_->shortModel.SetTexture(&texture);
  engine::SkinnedMeshRenderer* copy = assets_->shortModel.MakeMesh();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetMaterial()->MainTexture(), &texture);
  EXPECT_EQ(shared.MainTexture(), nullptr);
  // Mesh data without a mesh parent gives a null renderer, so callers have to check the result.
  EXPECT_EQ(Battle::WeaponMeshData().MakeMesh(), nullptr);
}

// The default part of the row decides the form: 1 gives Short and 2 gives Long. The requested
// kinds and ids stay the same in both rounds.
TEST_F(WeaponBuildUtilityTest, ByMasterIdUsesTheRowAndItsDefaultPart) {
  struct Case {
    int32_t defaultPart;
    Battle::WeaponForm form;
  };
  for (const Case c : {Case{1, Battle::WeaponForm::Short}, Case{2, Battle::WeaponForm::Long}}) {
    AddMasterWeapon(55, c.defaultPart);
    engine::SceneObject* screen = engine::SceneObject::Create("Screen");
    auto* host = screen->AddComponent<Host>();
    Battle::SimpleWeapon* made = nullptr;
    host->StartRoutine(Battle::WeaponBuildUtility::CreateSimpleWeaponAsync(
        host, 55, [&](Battle::SimpleWeapon* weapon) { made = weapon; }));
    // Starting the routine must not deliver a weapon at once, since the loader waits a frame
    // before calling back.
    EXPECT_EQ(made, nullptr);
    // Three steps leave room for the loader's one-frame wait and for the routine to resume
    // afterwards.
    Step(3);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->form(), c.form);
    EXPECT_EQ(made->model()->_model->GetTransform()->Parent(), screen->GetTransform());
    ASSERT_FALSE(loader_->calls.empty());
    // The loader is shared by both rounds, so the last recorded call is the one belonging to this
    // round.
    const LoadCall& call = loader_->calls.back();
    EXPECT_EQ(call.shortType, SoulbrandType::Short);
    EXPECT_EQ(call.longType, SoulbrandType::Sniper);
    EXPECT_EQ(call.shieldType, SoulbrandType::Buckler);
    EXPECT_EQ(call.shortID, "0102");
    EXPECT_EQ(call.longID, "0203");
    EXPECT_EQ(call.shieldID, "0304");
  }
}

// Row 55 exists but 56 is requested. The routine ends before the loader is asked, so a caller
// waiting for the callback gets no signal at all, not even a null weapon.
TEST_F(WeaponBuildUtilityTest, MissingMasterWeaponEndsWithoutBuildingOrCallingBack) {
  AddMasterWeapon(55, 1);
  engine::SceneObject* screen = engine::SceneObject::Create("Screen");
  auto* host = screen->AddComponent<Host>();
  int called = 0;
  host->StartRoutine(Battle::WeaponBuildUtility::CreateSimpleWeaponAsync(host, 56, [&](Battle::SimpleWeapon*) { ++called; }));
  Step(3);
  EXPECT_EQ(called, 0);
  EXPECT_TRUE(loader_->calls.empty());
  EXPECT_EQ(screen->GetTransform()->ChildCount(), 0);
}

}  // namespace
