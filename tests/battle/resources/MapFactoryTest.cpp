/*
 * Builds battle maps and camera sets from recipes filled in by hand, with no bundle loading, and
 * reads the results back. A recipe reaches the factory either directly or through a MapInfo whose
 * assets point to it. The outcome then shows in two places: on the new scene objects, and in
 * shared state such as the render settings, global shader values, lights already in the scene and
 * the screen effect option. Because that state lies outside the recipe, the lights, volumes and
 * parents a test needs are created before the call that should affect them. The circular field
 * that keeps actors inside a map is checked by itself, without the factory.
 */
#include "battle/resources/MapFactory.h"

#include <gtest/gtest.h>

#include "battle/flow/OptionUtility.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/PostEffectVolume.h"
#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "battle/resources/MaterialShaderAutoReference.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Vector3;

class MapFactoryTest : public engine::testing::EngineTest {
 protected:
  // Compares component by component with a tolerance of 1e-4, since positions and angles that went
  // through a transform may carry rounding error.
  static void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
  }
};

// The circle lies in the XZ plane around the field's origin, and height plays no part in any of
// the three queries.
TEST_F(MapFactoryTest, KeepInsideAndContainsAtTheCircle) {
  engine::SceneObject* map = engine::SceneObject::Create("map");
  auto* field = map->AddComponent<Battle::MapField>();
  EXPECT_EQ(field->FIELD_RADIUS, 20.0f);
  engine::SceneObject* actor = engine::SceneObject::Create("actor");
  struct Case {
    Vector3 from, to;
  };
  // The first point is 50 from the centre (30, 40), so it is scaled by 20/50 = 0.4 to (12, 16)
  // while y stays 5. A point within the circle, or exactly on it like (12, 16), must not move.
  const Case cases[] = {
      {{30, 5, 40}, {12, 5, 16}},
      {{3, 5, 4}, {3, 5, 4}},
      {{12, 0, 16}, {12, 0, 16}},
      {{-40, 1, 0}, {-20, 1, 0}},
  };
  for (const Case& c : cases) {
    actor->GetTransform()->SetLocalPosition(c.from);
    field->KeepInside(actor->GetTransform());
    ExpectNear(actor->GetTransform()->LocalPosition(), c.to);
  }
  // The border itself counts as outside: 12² + 16² = 400 equals 20². With x at 11.9 the sum is
  // 397.61, which is inside, and a height of 100 changes nothing. KeepInside can therefore leave
  // an actor at a point that Contains rejects.
  EXPECT_FALSE(field->Contains({12, 0, 16}));
  EXPECT_TRUE(field->Contains({11.9f, 100, 16}));
  // The result is the squared distance, 3² + 4² = 25 and not 5, with the height of 9 left out.
  // Callers must compare it with a squared radius.
  EXPECT_FLOAT_EQ(field->DistanceToCenter({3, 9, 4}), 25.0f);
}

// These values apply wherever a recipe leaves a field unset. The lighting test below relies on the
// default light angles of (70, 30, 0).
TEST_F(MapFactoryTest, FreshRecipeDefaults) {
  Battle::MapRecipe recipe;
  EXPECT_EQ(recipe.cameraFOV, 60.0f);
  EXPECT_EQ(recipe._enemyCameraFOV, 60.0f);
  ExpectNear(recipe.actorCurrentScale, {1, 1, 1});
  ExpectNear(recipe.mapModelScale, {1, 1, 1});
  ExpectNear(recipe._environmentSettings._shadowInfo._DirectionalLightEularAngles, {70, 30, 0});
  EXPECT_FLOAT_EQ(recipe._environmentSettings._fogInfo.fogDensity, 0.004f);
  EXPECT_EQ(recipe._environmentSettings._fogInfo.fogMode, engine::FogMode::ExponentialSquared);
}

TEST_F(MapFactoryTest, CreatePlacesMapAppliesLightingAndAddsField) {
  engine::SceneObject* parent = engine::SceneObject::Create("MapParent");
  // The parent is moved away from the origin so that a map placed in world space would fail the
  // local position check below.
  parent->GetTransform()->SetPosition({100, 0, 0});
  engine::SceneObject* model = engine::SceneObject::CreateTemplate("Stage");
  engine::SceneObject::CreateTemplate("Ground", model);

  // The factory is never handed these lights and has to find them in the scene. They must exist
  // before Create, because the results are read right after it with no frame in between.
  engine::SceneObject* key = engine::SceneObject::Create("Key Light");
  auto* keyColor = key->AddComponent<Chara::Lighting::VividColorMultiplyParameter>();
  engine::SceneObject* specular = engine::SceneObject::Create("Specular Light");
  auto* specularColor = specular->AddComponent<Chara::Lighting::VividColorMultiplyParameter>();
  engine::SceneObject* rim = engine::SceneObject::Create("Rim Light");
  auto* rimColor = rim->AddComponent<Chara::Lighting::ColorMultiplyParameter>();
  engine::SceneObject* sun = engine::SceneObject::Create("Sun");
  auto* light = sun->AddComponent<engine::Light>();

  Battle::MapRecipe recipe;
  recipe.mapModel = model;
  recipe.mapModelPosition = {1, 2, 3};
  recipe.mapModelScale = {2, 2, 2};
  auto& env = recipe._environmentSettings;
  env._fogInfo.fog = true;
  env._fogInfo.fogDensity = 0.25f;
  env._shaderInfo._RimPower = 3.5f;
  env._shaderInfo._BaseCol = {0.1f, 0.2f, 0.3f, 1};
  env._zvShaderInfo._KeyLightEularAngles = {0, 90, 0};
  env._zvShaderInfo._KeyLightIntensity = 1.5f;
  env._zvShaderInfo._SpecularLightIntensity = 0.7f;
  env._zvShaderInfo._RimLightIntensity = 0.3f;
  env._zvShaderInfo._RimLightColor = {1, 0, 0, 1};
  env._shadowInfo._DirectionalLightStrength = 0.4f;

  engine::SceneObject* holder = engine::SceneObject::Create("factory");
  auto* factory = holder->AddComponent<Battle::MapFactory>();
  EXPECT_EQ(Battle::MapFactory::Instance(), factory);
  Battle::MapInfo info;
  info.assets = std::make_shared<Battle::MapAssets>();
  // The assets hold a plain pointer to a local recipe, so the recipe has to outlive every use of
  // info.
  info.assets->recipe = &recipe;
  Battle::MapField* field = factory->Create(info, parent->GetTransform());
  ASSERT_NE(field, nullptr);
  engine::Transform* map = field->GetTransform();
  EXPECT_EQ(map->Parent(), parent->GetTransform());
  ExpectNear(map->LocalPosition(), {1, 2, 3});
  ExpectNear(map->LocalScale(), {2, 2, 2});
  // The one child is the template's Ground object, which shows that the whole hierarchy was copied
  // and not just its root.
  EXPECT_EQ(map->ChildCount(), 1);

  EXPECT_TRUE(engine::RenderSettings::Fog());
  EXPECT_FLOAT_EQ(engine::RenderSettings::FogDensity(), 0.25f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat("_RimPower"), 3.5f);
  EXPECT_FLOAT_EQ(engine::Shader::GetGlobalColor("_BaseCol").g, 0.2f);
  EXPECT_FLOAT_EQ(keyColor->vividLightIntensity, 1.5f);
  ExpectNear(key->GetTransform()->LocalEulerAngles(), {0, 90, 0});
  EXPECT_FLOAT_EQ(specularColor->vividLightIntensity, 0.7f);
  EXPECT_FLOAT_EQ(rimColor->intensity, 0.3f);
  EXPECT_FLOAT_EQ(rimColor->color.g, 0.0f);
  EXPECT_FLOAT_EQ(light->ShadowStrength(), 0.4f);
  // No angles were set for the directional light above, so the recipe's defaults are what arrives
  // here.
  ExpectNear(sun->GetTransform()->LocalEulerAngles(), {70, 30, 0});
}

// The reference component sits on the parent, not on the map, so its count can be right only if it
// is refreshed after the new map has been attached. Rock carries the sole renderer, which gives a
// count of 1.
TEST_F(MapFactoryTest, ParentsShaderReferenceIsRefreshedForTheNewRenderers) {
  engine::SceneObject* parent = engine::SceneObject::Create("MapParent");
  auto* reference = parent->AddComponent<foundation::MaterialShaderAutoReference>();
  engine::SceneObject* model = engine::SceneObject::CreateTemplate("Stage");
  engine::SceneObject::CreateTemplate("Rock", model)->AddComponent<engine::MeshRenderer>();
  Battle::MapRecipe recipe;
  recipe.mapModel = model;
  auto* factory = engine::SceneObject::Create("factory")->AddComponent<Battle::MapFactory>();
  ASSERT_NE(factory->Create(&recipe, parent->GetTransform()), nullptr);
  EXPECT_EQ(reference->rendererCount, 1);
}

// Two different gaps lead to the same null result: a MapInfo with no assets at all, and a recipe
// whose mapModel was never set. Callers have to check the returned field before using it.
TEST_F(MapFactoryTest, MissingRecipeOrModelGivesNoField) {
  engine::SceneObject* holder = engine::SceneObject::Create("factory");
  auto* factory = holder->AddComponent<Battle::MapFactory>();
  EXPECT_EQ(factory->Create(Battle::MapInfo{}, nullptr), nullptr);
  Battle::MapRecipe recipe;
  EXPECT_EQ(factory->Create(&recipe, nullptr), nullptr);
}

TEST_F(MapFactoryTest, LowestDepthCamerasClearToSkyBox) {
  engine::SceneObject* set = engine::SceneObject::CreateTemplate("Cameras");
  // Two cameras share the lowest depth of -1, so both must clear to the skybox, while the one at 0
  // clears depth alone and keeps what was drawn beneath it. All three start with Nothing, so any
  // other flag read later was written by the factory.
  const float depths[] = {-1, 0, -1};
  for (float depth : depths) {
    engine::SceneObject* cam = engine::SceneObject::CreateTemplate("Cam", set);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetDepth(depth);
    camera->SetClearFlags(engine::CameraClearFlags::Nothing);
  }
  Battle::MapRecipe recipe;
  recipe.cameraSet = set;
  engine::SceneObject* parent = engine::SceneObject::Create("root");
  // With a parent scale of 3, keeping the world scale on attachment would give a local scale of
  // 1/3. The check for (1, 1, 1) rules that out.
  parent->GetTransform()->SetLocalScale({3, 3, 3});
  engine::SceneObject* holder = engine::SceneObject::Create("factory");
  auto* factory = holder->AddComponent<Battle::MapFactory>();
  Battle::MapInfo info;
  info.assets = std::make_shared<Battle::MapAssets>();
  info.assets->recipe = &recipe;
  engine::SceneObject* made = factory->CreateCameraSet(info, parent->GetTransform());
  ASSERT_NE(made, nullptr);
  ExpectNear(made->GetTransform()->LocalScale(), {1, 1, 1});
  std::vector<engine::Camera*> cameras = made->GetComponentsInChildren<engine::Camera>(true);
  ASSERT_EQ(cameras.size(), 3u);
  EXPECT_EQ(cameras[0]->ClearFlags(), engine::CameraClearFlags::Skybox);
  EXPECT_EQ(cameras[1]->ClearFlags(), engine::CameraClearFlags::Depth);
  EXPECT_EQ(cameras[2]->ClearFlags(), engine::CameraClearFlags::Skybox);
}

TEST_F(MapFactoryTest, ScreenEffectsOffStillStoreTheProfileForTheOptions) {
  engine::SceneObject* post = engine::SceneObject::Create("Post");
  auto* volume = post->AddComponent<Battle::PostEffectVolume>();
  engine::Object profile("profile");
  // The volume starts with a profile, so the null read after Setup is a real change and not just
  // its initial state.
  volume->profile = &profile;
  Battle::OptionUtility::ScreenEffect(false);

  Battle::MapRecipe recipe;
  recipe.postProcessingProfile = &profile;
  recipe.Setup();
  EXPECT_EQ(volume->profile.Get(), nullptr);
  // With effects off, the volume no longer holds the profile, so the copy kept by the options is
  // what allows it to be restored later.
  EXPECT_EQ(Battle::OptionUtility::postProcessingProfile(), &profile);

  // Switching the option is enough to bring the profile back, with no second Setup. Switching it
  // off again clears the volume once more.
  Battle::OptionUtility::ScreenEffect(true);
  EXPECT_EQ(volume->profile.Get(), &profile);
  Battle::OptionUtility::ScreenEffect(false);
  EXPECT_EQ(volume->profile.Get(), nullptr);
}

}  // namespace
