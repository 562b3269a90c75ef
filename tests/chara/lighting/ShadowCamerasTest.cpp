/*
 * Runs the offset shadow camera, the light's depth camera and the blob shadow for a few frames and
 * reads back the layers, textures, projector state and shader globals they leave. The offset
 * shadow camera works on renderers registered beforehand: it keeps their objects with their
 * layers, moves them to its own layer while it draws, and puts them back. It also drives a global
 * keyword that tells shaders whether drop shadows are on, so that keyword must follow both the
 * render target and the component's enabled state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chara/lighting/BlobShadow.h"
#include "chara/lighting/DepthCamera.h"
#include "chara/lighting/OffsetShadowCamera.h"
#include "chara/lighting/ScreenSizeRenderTargets.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Projector.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Shader;
using engine::Vector3;
using engine::Vector4;

constexpr const char* kKeyword = "GLOBAL_ENABLE_DROP_SHADOW";

class ShadowCamerasTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fixed resolution gives screen-sized textures a known size; the depth texture test relies
    // on the 1280.
    engine::Screen::SetResolution(1280, 720, true);
    // The three materials cover the cases registration must tell apart: caster_ has the property
    // set to 1, zero_ has the property but never sets it, and plain_ does not have it at all.
    caster_ = std::make_unique<engine::Material>(Shader::Create("Chara", {"_CastOffsetShadow"}));
    caster_->SetInt("_CastOffsetShadow", 1);
    plain_ = std::make_unique<engine::Material>(Shader::Create("Plain"));
    zero_ = std::make_unique<engine::Material>(Shader::Create("Chara", {"_CastOffsetShadow"}));
  }

  engine::MeshRenderer* Renderer(const char* name, std::vector<engine::Material*> materials, int layer = 0) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->SetLayer(layer);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(materials);
    return renderer;
  }

  // OffsetShadowCamera goes on last, so the camera and the render targets it works with already
  // sit on the object when it is added.
  OffsetShadowCamera* MakeShadowCamera() {
    engine::SceneObject* object = engine::SceneObject::Create("shadow camera");
    object->AddComponent<engine::Camera>();
    object->AddComponent<ScreenSizeRenderTargets>();
    return object->AddComponent<OffsetShadowCamera>();
  }

  // The renderers receive bare pointers to these materials. The fixture's members are destroyed
  // after TearDown, so the pointers hold for the whole test.
  std::unique_ptr<engine::Material> caster_, plain_, zero_;
};

TEST_F(ShadowCamerasTest, OnlyMarkedRenderersBecomeCastersOnce) {
  auto* shadow = MakeShadowCamera();
  // The marked material sits in the second slot, so looking at the first material alone would miss
  // this renderer.
  engine::MeshRenderer* body = Renderer("body", {plain_.get(), caster_.get()}, 8);
  engine::MeshRenderer* unmarked = Renderer("cloth", {plain_.get()});
  engine::MeshRenderer* off = Renderer("off", {zero_.get()});
  shadow->RegisterRenderers({body, unmarked, off});
  // Registering the same renderer again must not add a second entry, or the single unregistration
  // below would leave one behind.
  shadow->RegisterRenderers({body});
  ASSERT_EQ(shadow->castingSceneObjects.size(), 1u);
  EXPECT_EQ(shadow->castingSceneObjects[0].Get(), body->GetSceneObject());
  EXPECT_EQ(shadow->sceneObjectLayers, std::vector<int>{8});
  // This renderer was never accepted as a caster, so removing it must leave the list as it is.
  shadow->UnregisterRenderers({unmarked});
  EXPECT_EQ(shadow->castingSceneObjects.size(), 1u);
  shadow->UnregisterRenderers({body});
  EXPECT_TRUE(shadow->castingSceneObjects.empty());
}

TEST_F(ShadowCamerasTest, CastersMoveToTheCasterLayerOnlyWhileTheShadowCameraRenders) {
  auto* shadow = MakeShadowCamera();
  engine::MeshRenderer* body = Renderer("body", {caster_.get()}, 8);
  shadow->RegisterRenderers({body});
  // Its before-cull hook runs after the shadow camera's, just before the render.
  struct Probe : engine::Behaviour, engine::CameraHooks {
    engine::SceneObject* watched = nullptr;
    // No layer is -1, so a hook that never ran cannot be mistaken for a real reading.
    int seen = -1;
    void OnPreCull() override { seen = watched->Layer(); }
  };
  // The probe is added after the shadow component because it has to look once the casters have
  // already been moved.
  auto* probe = shadow->GetSceneObject()->AddComponent<Probe>();
  probe->watched = body->GetSceneObject();
  Step(1);
  EXPECT_EQ(probe->seen, 31) << "moved while the shadow camera drew";
  EXPECT_EQ(body->GetSceneObject()->Layer(), 8);
  // Layer 31 is the highest bit of the mask. The shift is done on an unsigned 1 and then cast,
  // giving the negative number -2147483648 as a signed mask.
  EXPECT_EQ(shadow->cameraComponent->CullingMask(), static_cast<int32_t>(1U << 31));

  // The restore uses the layer stored in sceneObjectLayers, here 8, so a layer given to a
  // registered object afterwards is lost at the next render.
  body->GetSceneObject()->SetLayer(3);
  Step(1);
  EXPECT_EQ(body->GetSceneObject()->Layer(), 8) << "the registration-time layer comes back";
}

TEST_F(ShadowCamerasTest, KeywordFollowsTheTargetAndTheComponentAndIsWrittenOnlyOnChange) {
  auto* shadow = MakeShadowCamera();
  Step(1);
  EXPECT_TRUE(Shader::IsKeywordEnabled(kKeyword));
  // The count is taken after the first frame, so the write that turned the keyword on is already
  // in it and five quiet frames must add none.
  const int writes = Shader::KeywordWriteCount(kKeyword);
  Step(5);
  EXPECT_EQ(Shader::KeywordWriteCount(kKeyword), writes) << "an unchanged state leaves the keyword alone";
  EXPECT_EQ(Shader::GetGlobalVector("_GlobalShadowOffset"), Vector4(-1, 1, 0, 0));
  EXPECT_EQ(Shader::GetGlobalTexture("_OffsetShadowMap"), shadow->renderTargetController->GetRenderTexture(0));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_OffsetShadowDepthBias"), 0.0001F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_ShadowStrength"), 1.0F);

  // No frame runs between these calls and their checks: enabling and disabling the component must
  // switch the keyword at once.
  shadow->SetEnabled(false);
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword));
  shadow->SetEnabled(true);
  EXPECT_TRUE(Shader::IsKeywordEnabled(kKeyword));

  // An index without a target must turn shadows off rather than fail, and a valid index must bring
  // them back on the next frame.
  shadow->renderTargetIndex = 4;
  Step(1);
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword)) << "no target there: shadows off";
  shadow->renderTargetIndex = 0;
  Step(1);
  EXPECT_TRUE(Shader::IsKeywordEnabled(kKeyword));
}

TEST_F(ShadowCamerasTest, DepthCameraPublishesTheLightView) {
  engine::SceneObject* light = engine::SceneObject::Create("light");
  // The object stays inactive until depthMapShader is set, so the component never becomes active
  // without its shader.
  light->SetActive(false);
  auto* camera = light->AddComponent<engine::Camera>();
  auto* depth = light->AddComponent<DepthCamera>();
  Shader* shader = Shader::Create("DepthMap");
  depth->depthMapShader = shader;
  light->SetActive(true);
  light->GetTransform()->SetPosition(Vector3(0, 5, 0));
  Step(1);
  ASSERT_NE(depth->depthTex.Get(), nullptr);
  EXPECT_EQ(depth->depthTex->Format(), engine::RenderTextureFormat::RFloat);
  EXPECT_EQ(depth->depthTex->Width(), 1280);
  EXPECT_EQ(camera->TargetTexture(), depth->depthTex.Get());
  EXPECT_EQ(camera->GetDepthTextureMode(), engine::DepthTextureMode::Depth);
  EXPECT_EQ(camera->ReplacementShader(), shader);
  // The light's view is its transform's world-to-local matrix rather than the camera's own view
  // matrix; only the projection comes from the camera.
  EXPECT_EQ(Shader::GetGlobalMatrix("_TranslucencyLightViewMatrix"), light->GetTransform()->WorldToLocalMatrix());
  EXPECT_EQ(Shader::GetGlobalMatrix("_TranslucencyLightProjMatrix"), camera->ProjectionMatrix());
  EXPECT_EQ(Shader::GetGlobalTexture("_TranslucencyLightDepthMap"), depth->depthTex.Get());
}

TEST_F(ShadowCamerasTest, BlobShadowFollowsTheHipOnTheGround) {
  engine::SceneObject* blob = engine::SceneObject::Create("blob");
  blob->GetTransform()->SetPosition(Vector3(0, 0.05F, 0));
  auto* projector = blob->AddComponent<engine::Projector>();
  auto* shadow = blob->AddComponent<BlobShadow>();
  // No frame has run yet, so the projector must go off as soon as the component is added.
  EXPECT_FALSE(projector->Enabled());
  Step(1);
  EXPECT_FALSE(projector->Enabled()) << "no root: nothing";

  engine::SceneObject* chara = engine::SceneObject::Create("chara");
  shadow->rootObject = chara;
  Step(1);
  // The hip appears after a frame in which the root had none, so one failed search must not be
  // final. The part of the name before the colon plays no role in the match.
  engine::SceneObject* hip = engine::SceneObject::Create("Model:character1_hip");
  hip->GetTransform()->SetParent(chara->GetTransform());
  hip->GetTransform()->SetPosition(Vector3(1, 0.9F, 2));
  Step(1);
  EXPECT_TRUE(projector->Enabled()) << "found the frame the children changed, namespace ignored";
  hip->GetTransform()->SetPosition(Vector3(3, 1.5F, -1));
  Step(1);
  // Only x and z follow the hip. From (3, 1.5, -1) the blob takes 3 and -1 and keeps its own
  // height of 0.05.
  EXPECT_EQ(blob->GetTransform()->Position(), Vector3(3, 0.05F, -1));

  // The hip vanishes at once while the root stays, so the component must notice the loss itself
  // and hide the blob instead of leaving it at the last position.
  engine::DestroyImmediate(hip);
  Step(1);
  EXPECT_FALSE(projector->Enabled());
}

}  // namespace
}  // namespace Corvel
