/*
 * Checks the components that feed physically based shading: numbered direct and point lights, a
 * point light drawn with its own mesh and material, a camera's set of deferred targets, and the
 * scene's environment values. The light and target tests change fields, run a frame and read the
 * result from global shader values or from a material. Light settings come from a Light component
 * or from the component's own fields, depending on useLightComponent. Switching a numbered light
 * off clears its colour at once, without a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "chara/lighting/PBRDeferredRenderTextures.h"
#include "chara/lighting/PBRLights.h"
#include "chara/lighting/PBRSceneLighting.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Chara::Lighting {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Shader;
using engine::Vector3;
using engine::Vector4;

class PBRLightingTest : public engine::testing::EngineTest {};

TEST_F(PBRLightingTest, DirectLightsPublishUnderTheirNumberAndMoveWhenItChanges) {
  SceneObject* object = SceneObject::Create("sun");
  // Turned 90 degrees about x the light shines straight down, so the direction towards it is +y.
  // Intensity scales alpha too: (1, 0.5, 0, 1) * 2 = (2, 1, 0, 2).
  object->GetTransform()->SetEulerAngles({90, 0, 0});
  auto* light = object->AddComponent<engine::Light>();
  light->SetColor(Color(1, 0.5F, 0, 1));
  light->SetIntensity(2);
  auto* direct = object->AddComponent<PBRDirectLight>();
  Step();
  const Vector4 dir = Shader::GetGlobalVector("_LightDir1");
  EXPECT_NEAR(dir.y, 1, 1e-5F);  // towards the light
  EXPECT_EQ(Shader::GetGlobalColor("_LightColor1"), Color(2, 1, 0, 2));

  // The number becomes part of the global's name. Nothing clears the old name after a change, so
  // the shader goes on seeing the last values under number 1.
  direct->lightNumber = 2;
  light->SetIntensity(1);
  Step();
  EXPECT_EQ(Shader::GetGlobalColor("_LightColor2"), Color(1, 0.5F, 0, 1));
  EXPECT_EQ(Shader::GetGlobalColor("_LightColor1"), Color(2, 1, 0, 2));  // keeps its last value

  // From here the Light component's values are ignored: 0.5 * 4 = 2 for the colour and 1 * 4 = 4
  // for alpha.
  direct->useLightComponent = false;
  direct->color = Color(0.5F, 0.5F, 0.5F, 1);
  direct->intensity = 4;
  Step();
  EXPECT_EQ(Shader::GetGlobalColor("_LightColor2"), Color(2, 2, 2, 4));
  direct->SetEnabled(false);
  // A disabled direct light ends with alpha 1, whereas a disabled point light ends with alpha 0.
  EXPECT_EQ(Shader::GetGlobalColor("_LightColor2"), Color(0, 0, 0, 1));
}

TEST_F(PBRLightingTest, PointLightsPublishInverseSquaredRangeAndClampNegativeSettings) {
  SceneObject* object = SceneObject::Create("lamp");
  object->GetTransform()->SetPosition({1, 2, 3});
  auto* point = object->AddComponent<PBRPointLight>();
  point->useLightComponent = false;
  // The w value is 1 / range squared. Range 0 would divide by zero; the expected 1000000 is what a
  // range of 0.001 gives.
  point->range = 0;
  point->intensity = -3;
  point->areaLightRadius = 0.5F;
  Step();
  const Vector4 pos = Shader::GetGlobalVector("_PointLightPos1");
  EXPECT_EQ(Vector3(pos.x, pos.y, pos.z), Vector3(1, 2, 3));
  EXPECT_NEAR(pos.w, 1000000.0F, 1.0F);
  // The clamp is written back to the field, so the negative setting is lost after a frame. The
  // colour's alpha carries the area radius here, not an intensity.
  EXPECT_EQ(point->intensity, 0.0F);
  EXPECT_EQ(Shader::GetGlobalColor("_PointLightColor1"), Color(0, 0, 0, 0.5F));

  auto* light = object->AddComponent<engine::Light>();  // found once it is there
  // Range 2 gives 1 / 4 = 0.25. The light was added after the component's first frame, so the
  // lookup cannot be a one-time step at the start.
  light->SetRange(2);
  point->useLightComponent = true;
  Step();
  EXPECT_FLOAT_EQ(Shader::GetGlobalVector("_PointLightPos1").w, 0.25F);
  EXPECT_EQ(Shader::GetGlobalColor("_PointLightColor1"), Color(1, 1, 1, 0.5F));
  point->SetEnabled(false);
  EXPECT_EQ(Shader::GetGlobalColor("_PointLightColor1"), Color(0, 0, 0, 0));
}

TEST_F(PBRLightingTest, DeferredPointLightFacesTheCameraAndFeedsItsMaterial) {
  auto* camera = SceneObject::Create("camera")->AddComponent<engine::Camera>();
  camera->GetTransform()->SetPosition({0, 0, -10});
  SceneObject* object = SceneObject::Create("deferred");
  object->GetTransform()->SetPosition({0, 1, 0});
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  // The renderer starts disabled to show that the component turns it on itself.
  renderer->SetEnabled(false);
  auto* deferred = object->AddComponent<PBRDeferredPointLight>();
  deferred->pointLightShader = Shader::Create("Hidden/DeferredPointLight");
  deferred->pointLightCamera = camera;
  deferred->useLightComponent = false;
  deferred->range = 5;
  // The negative intensity passes straight into the colour as -1, while the negative radius is
  // published as 0. The w of the position is again 1 / range squared, 1 / 25.
  deferred->intensity = -1;
  deferred->areaLightRadius = -2;
  Step();
  EXPECT_TRUE(renderer->Enabled());
  ASSERT_NE(deferred->mMaterial, nullptr);
  EXPECT_EQ(renderer->SharedMaterial(), deferred->mMaterial.get());
  EXPECT_EQ(deferred->intensity, -1.0F);  // not clamped here
  EXPECT_EQ(deferred->mMaterial->GetVector("_ColorAndAreaRadius"), Vector4(-1, -1, -1, 0));
  EXPECT_EQ(deferred->mMaterial->GetVector("_WorldPosition"), Vector4(0, 1, 0, 1.0F / 25));
  // The up axis is set against the camera's view direction, not aimed at its position: that would
  // be (0, -1, -10) normalised, with z near -0.995 and outside the tolerance.
  engine::Transform* t = object->GetTransform();
  EXPECT_EQ(t->LocalScale(), Vector3(0.5F, 1, 0.5F));
  // The mesh's flat side (its up axis) looks back at the camera.
  EXPECT_NEAR(t->Up().z, -1, 1e-5F);
}

TEST_F(PBRLightingTest, DeferredTexturesAreRebuiltAfterAResizeAndTheOldOnesReleased) {
  engine::Screen::SetResolution(320, 200, true);
  SceneObject* object = SceneObject::Create("deferred camera");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetFarClipPlane(50);
  auto material = std::make_unique<engine::Material>(Shader::Create("Hidden/Deferred"));
  auto* textures = object->AddComponent<PBRDeferredRenderTextures>();
  textures->deferredRenderMaterial = material.get();
  Step();
  ASSERT_NE(textures->mNormalDepthTexture, nullptr);
  EXPECT_EQ(textures->mMainColorTexture->Depth(), 24);
  EXPECT_EQ(textures->mNormalDepthTexture->Format(), engine::RenderTextureFormat::ARGBFloat);
  EXPECT_EQ(textures->mNormalDepthTexture->Depth(), 0);
  // Four colour targets are bound together, and the main colour texture supplies the one depth
  // buffer, which is why it has 24 depth bits and the normal texture has none. The order matters:
  // index 1 is the normal and depth texture.
  EXPECT_EQ(camera->TargetColorBuffers().size(), 4u);
  EXPECT_EQ(camera->TargetColorBuffers()[1].texture, textures->mNormalDepthTexture.get());
  EXPECT_EQ(camera->TargetDepthBuffer(), textures->mMainColorTexture->DepthBuffer());
  EXPECT_EQ(material->MainTexture(), textures->mMainColorTexture.get());
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ViewRange"), 50);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_InverseViewRange"), 0.02F);
  EXPECT_EQ(Shader::GetGlobalTexture("_ColorRoughnessMap"), textures->mColorRoughnessTexture.get());

  // Gives the main texture a device copy to lose. After the resize the old copy is released and
  // the new textures have not made theirs yet, so the count drops by one.
  textures->mMainColorTexture->Create();
  const int liveBefore = engine::RenderTexture::LiveDeviceCopies();
  engine::Screen::SetResolution(640, 400, true);
  Step();
  EXPECT_EQ(textures->mNormalDepthTexture->Width(), 640);
  EXPECT_EQ(Shader::GetGlobalTexture("_NormalDepthMap"), textures->mNormalDepthTexture.get());
  EXPECT_EQ(engine::RenderTexture::LiveDeviceCopies(), liveBefore - 1);
}

TEST_F(PBRLightingTest, SceneLightingScalesTheEnvironmentByItsIntensity) {
  auto* scene = SceneObject::Create("scene lighting")->AddComponent<PBRSceneLighting>();
  scene->intensity = 2;
  auto irradiance = std::make_unique<engine::RenderTexture>(8, 8, 0);
  PBRSceneLighting::EnvironmentLighting env;
  env.ambientType = PBRSceneLighting::EnvironmentLighting::AmbientType::Tricolor;
  env.skyColor = Color(0.5F, 0.25F, 0, 1);
  env.irradianceMap = irradiance.get();
  env.irradianceIntensity = 0.75F;
  env.environmentIntensity = 0.5F;
  env.environmentMipMapCount = 0;
  // SetEnvironment publishes without waiting for a frame. The scene intensity of 2 multiplies the
  // colour, alpha included, and both intensities: 0.75 * 2 = 1.5 and 0.5 * 2 = 1. A mip count of 0
  // still gives a detail scale of 1.
  scene->SetEnvironment(env);
  EXPECT_EQ(Shader::GetGlobalInt("_IndirectDiffuseStyle"), 1);
  EXPECT_EQ(Shader::GetGlobalColor("_AmbientSkyColor"), Color(1, 0.5F, 0, 2));
  EXPECT_EQ(Shader::GetGlobalTexture("_IrradianceMap"), irradiance.get());
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_IrradianceIntensity"), 1.5F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_EnvironmentIntensity"), 1.0F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_EnvironmentDetailScale"), 1.0F);

  // A value outside the named ambient types falls back to style 0. Here the field is assigned
  // directly, so the change arrives with the next frame.
  env.ambientType = static_cast<PBRSceneLighting::EnvironmentLighting::AmbientType>(7);
  env.environmentMipMapCount = 6;
  scene->environment = env;
  Step();  // applied every frame
  EXPECT_EQ(Shader::GetGlobalInt("_IndirectDiffuseStyle"), 0);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_EnvironmentDetailScale"), 6.0F);
}

}  // namespace
}  // namespace Chara::Lighting
