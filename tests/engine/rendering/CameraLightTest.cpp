/*
 * Checks that camera, light and skinned mesh settings written in a JSON template reach the objects
 * instantiated from it, and what the components and the global fog hold by default. Values travel
 * from JSON text to a template hierarchy and from there to a copy, where they are read back
 * through the component getters.
 */
#include <gtest/gtest.h>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/AnimationClip.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class CameraLightTest : public testing::EngineTest {};

TEST_F(CameraLightTest, TemplatesCarryCameraAndLightValuesIntoCopies) {
  // Enums are stored as numbers: clearFlags 3 has to load as CameraClearFlags::Depth, just as
  // shadows 2 loads as Soft in a later test.
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Cameras",
      "children": [
        {"name": "Main", "components": [{"type": "engine.Camera",
          "fields": {"clearFlags": 3, "depth": -1, "fieldOfView": 35,
                     "orthographic": true, "orthographicSize": 2.5}}]},
        {"name": "Sun", "components": [{"type": "engine.Light",
          "fields": {"shadowStrength": 0.25, "color": [1, 0, 0]}}]},
        {"name": "Mesh", "components": [{"type": "engine.SkinnedMeshRenderer",
          "fields": {"updateWhenOffscreen": true}}]}
      ]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  // The checks read the copy, not the template, so a field that loads but is not copied also
  // fails.
  SceneObject* copy = Instantiate(root);
  auto* camera = copy->GetComponentInChildren<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Depth);
  EXPECT_EQ(camera->Depth(), -1.0f);
  EXPECT_EQ(camera->FieldOfView(), 35.0f);
  EXPECT_TRUE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 2.5f);
  auto* light = copy->GetComponentInChildren<Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->ShadowStrength(), 0.25f);
  // Green is given as 0 in the JSON, so this shows the colour was replaced.
  EXPECT_EQ(light->GetColor().g, 0.0f);
  EXPECT_TRUE(copy->GetComponentInChildren<SkinnedMeshRenderer>()->UpdateWhenOffscreen());
  // Only the copy's camera is counted; the template's own camera must stay out of scene searches.
  EXPECT_EQ(FindObjectsOfType<Camera>().size(), 1u);
}

TEST_F(CameraLightTest, FreshCameraAndLightDefaults) {
  // No template is involved here, so these are the component's own starting values.
  auto* camera = SceneObject::Create("c")->AddComponent<Camera>();
  EXPECT_EQ(camera->ClearFlags(), CameraClearFlags::Skybox);
  EXPECT_EQ(camera->FieldOfView(), 60.0f);
  EXPECT_FALSE(camera->Orthographic());
  EXPECT_EQ(camera->OrthographicSize(), 5.0f);
  auto* light = SceneObject::Create("l")->AddComponent<Light>();
  EXPECT_EQ(light->Type(), LightType::Directional);
  EXPECT_EQ(light->ShadowStrength(), 1.0f);
}

TEST_F(CameraLightTest, ALightsShadowTypeIsKeptAndCopied) {
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Sun", "components": [{"type": "engine.Light", "fields": {"shadows": 2}}]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  auto* light = Instantiate(root)->GetComponent<Light>();
  ASSERT_NE(light, nullptr);
  EXPECT_EQ(light->Shadows(), LightShadows::Soft);
  light->SetShadows(LightShadows::Hard);
  // Copies a live object, so the changed value Hard must carry over, not the Soft the template
  // started with.
  EXPECT_EQ(Instantiate(light->GetSceneObject())->GetComponent<Light>()->Shadows(), LightShadows::Hard);
  EXPECT_EQ(SceneObject::Create("fresh")->AddComponent<Light>()->Shadows(), LightShadows::None);
}

TEST_F(CameraLightTest, FogIsGlobalAndAWorldResetRestoresIt) {
  // Fog settings belong to no object; they are static and would leak from one test into the next
  // if the world reset did not restore them.
  RenderSettings::SetFog(true);
  RenderSettings::SetFogDensity(0.5f);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogColor({1, 0, 0, 1});
  EXPECT_TRUE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::FogColor().g, 0.0f);
  World::Reset();
  EXPECT_FALSE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::ExponentialSquared);
  // Shows that 0.5 did not survive the reset without fixing the default density.
  EXPECT_NE(RenderSettings::FogDensity(), 0.5f);
}

}  // namespace
}  // namespace engine
