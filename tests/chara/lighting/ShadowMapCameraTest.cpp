/*
 * Checks how the shadow map camera finds the part of its target that the scene camera sees, frames
 * it from the light's side and publishes the map, and how a separate component switches shadow
 * objects on and off. Fitting takes three frames: the first starts the component, the second
 * collects the target's renderers and the third computes the bounds, which is why many tests call
 * Step(3) before reading them. Losing or failing to create the map is simulated through a refusal
 * hook on render textures, and the drop shadow keyword must follow the outcome.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "chara/lighting/ShadowCamera.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Chara::Lighting {
namespace {

using engine::Bounds;
using engine::SceneObject;
using engine::Shader;
using engine::Vector3;

constexpr const char* kKeyword = "GLOBAL_ENABLE_DROP_SHADOW";

// Compares with a tolerance because the rotations and square roots behind these vectors leave
// small rounding errors.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The scene camera sits at the origin looking along +z with a 90 degree view on a square screen,
// so a point is inside when |x| <= z and |y| <= z (between 1 and 100).
class ShadowMapCameraTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // On a square screen the horizontal view angle equals the vertical one, so the side planes
    // have a slope of exactly 1 in both directions.
    engine::Screen::SetResolution(100, 100, true);
    scene_ = SceneObject::Create("Scene Camera")->AddComponent<engine::Camera>();
    scene_->SetFieldOfView(90);
    scene_->SetNearClipPlane(1);
    scene_->SetFarClipPlane(100);
    light_ = SceneObject::Create("Shadow Light");
    light_->GetTransform()->SetEulerAngles({90, 0, 0});  // looks straight down
    target_ = SceneObject::Create("Chara");
  }
  // The refusal hook is static and would outlive the test. Clearing it here also covers a test
  // that stops early at a failed ASSERT; otherwise later tests could not create their textures.
  void TearDown() override {
    engine::RenderTexture::SetCreateRefusal({});
    EngineTest::TearDown();
  }

  // The box is handed to the renderer directly, so no mesh is needed and the numbers in a test are
  // the ones being culled. Without a parent argument the part goes under target_.
  engine::MeshRenderer* Part(const char* name, const Vector3& min, const Vector3& max, SceneObject* parent = nullptr) {
    SceneObject* object = SceneObject::Create(name);
    object->GetTransform()->SetParent((parent ? parent : target_)->GetTransform());
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    Bounds bounds;
    bounds.SetMinMax(min, max);
    renderer->SetBounds(bounds);
    return renderer;
  }

  // Builds the camera on an inactive object and activates it last, so the component starts with
  // its fields filled in. A null target would be stored as it is.
  ShadowCamera* MakeShadowCamera(SceneObject* target) {
    SceneObject* object = SceneObject::Create("Shadow Camera");
    object->SetActive(false);
    auto* camera = object->AddComponent<engine::Camera>();
    // Near 0.5 and far 20.5 span 20 units; half of that, 10, is how far the camera is expected to
    // stand back from the centre of the fitted region.
    camera->SetNearClipPlane(0.5F);
    camera->SetFarClipPlane(20.5F);
    auto* shadow = object->AddComponent<ShadowCamera>();
    shadow->shadowMapResolution = 64;
    shadow->sceneCamera = scene_;
    shadow->shadowLight = light_;
    shadow->shadowTarget = target;
    shadow->shadowMapShader = Shader::Create("Hidden/ShadowMap");
    shadow->shadowStrength = 0.7F;
    object->SetActive(true);
    return shadow;
  }

  // The orthographic size is half the height of the view, so it is compared with half the size of
  // the fitted box plus the margin.
  static float HalfHeight(ShadowCamera* shadow) { return shadow->shadowCamera->OrthographicSize(); }

  engine::Camera* scene_ = nullptr;
  SceneObject* light_ = nullptr;
  SceneObject* target_ = nullptr;
};

TEST_F(ShadowMapCameraTest, FrustumPlanesPointOutwardThroughTheViewEdges) {
  const ShadowCamera::Frustum planes = ShadowCamera::GetCameraFrustum(*scene_);
  // The side planes lean at 45 degrees, so their unit normals have two parts of sqrt(0.5). For the
  // left plane, the inside point (0, 0, 5) gives 5 * -h, which is negative, while (-9, 0, 5) gives
  // 9h - 5h = 4h, positive and so outside.
  const float h = std::sqrt(0.5F);
  // Near corners in the order bottom-left, top-left, top-right, bottom-right: left, top, right, bottom.
  ExpectNear(planes[0].normal, {-h, 0, -h});
  ExpectNear(planes[1].normal, {0, h, -h});
  ExpectNear(planes[2].normal, {h, 0, -h});
  ExpectNear(planes[3].normal, {0, -h, -h});
  // Near and far look in opposite directions because both normals point away from the visible
  // space between them.
  ExpectNear(planes[4].normal, {0, 0, -1});
  ExpectNear(planes[5].normal, {0, 0, 1});
  // At depth 1 a 90 degree view reaches 1 to each side, so this is the bottom-left near corner.
  // The far plane's origin is the same corner at depth 100.
  ExpectNear(planes[0].origin, {-1, -1, 1});
  ExpectNear(planes[5].origin, {-100, -100, 100});
}

TEST_F(ShadowMapCameraTest, BoxesAreRejectedOnlyWhenWhollyOutsideOnePlane) {
  const ShadowCamera::Frustum planes = ShadowCamera::GetCameraFrustum(*scene_);
  struct Case {
    const char* what;
    Vector3 min, max;
    bool included;
  };
  for (const Case& c : {
           // Rejection needs the whole box beyond one plane. "left of the view" fails even at its
           // best corner, x -7 at z 6, while "straddling" has x -4 at z 6 inside. The last box
           // passes the right plane with x 101 at z 120 and the far plane with z 95, so it is kept
           // although no point of it is visible. The test may keep too much but must not drop
           // something seen.
           Case{"inside", {-1, -1, 5}, {1, 1, 6}, true},
           Case{"straddling the left edge", {-9, 0, 5}, {-4, 1, 6}, true},
           Case{"behind the camera", {-1, -1, -6}, {1, 1, -2}, false},
           Case{"beyond the far plane", {-1, -1, 101}, {1, 1, 102}, false},
           Case{"left of the view", {-9, 0, 5}, {-7, 1, 6}, false},
           // Right of the view where it is deep enough and deep where it is beyond the far plane.
           Case{"past the far right edge, outside no single plane", {101, -1, 95}, {110, 1, 120}, true},
       }) {
    EXPECT_EQ(ShadowCamera::ShouldIncludeBounds(c.min, c.max, planes), c.included) << c.what;
  }
}

TEST_F(ShadowMapCameraTest, OnlyVisibleCellsFrameTheMapFromTheThirdFrame) {
  // Cells 4 wide in x: those starting at x 8.5 and 12.5 lie right of x = z for every z up to 8.
  Part("body", {0.5F, -1, 4}, {16.5F, 1, 8});
  ShadowCamera* shadow = MakeShadowCamera(target_);
  Step();  // starts
  EXPECT_TRUE(shadow->IsInitialized());
  EXPECT_TRUE(shadow->shadowTargetRenderers.empty());
  Step();  // collects
  EXPECT_EQ(shadow->shadowTargetRenderers.size(), 1u);
  EXPECT_EQ(shadow->totalBounds, Bounds());
  // With no region the size is 0.01 times the 1.2 margin also found in the fitted sizes, so the
  // projection never collapses to zero.
  EXPECT_FLOAT_EQ(HalfHeight(shadow), 0.012F);
  Step();  // fits
  ExpectNear(shadow->totalBounds.Min(), {0.5F, -1, 4});
  // The cells starting at x 0.5 and 4.5 remain and end at 4.5 + 4 = 8.5. A cell is kept whole, not
  // cut at the view's edge, which is at x 8 here.
  ExpectNear(shadow->totalBounds.Max(), {8.5F, 1, 8});
  // Seen from above, the region is 8 wide and 4 deep. The larger half, 4, times 1.2 gives 4.8.
  EXPECT_FLOAT_EQ(HalfHeight(shadow), 4.8F);

  engine::Transform* camera = shadow->GetTransform();
  ExpectNear(camera->Position(), {4.5F, 10, 6});  // the centre, back along the light by half the depth range
  ExpectNear(camera->Forward(), {0, -1, 0});
  EXPECT_TRUE(shadow->shadowCamera->Orthographic());
  EXPECT_EQ(Shader::GetGlobalMatrix("ShadowLightViewMtx"), shadow->shadowCamera->WorldToCameraMatrix());
  EXPECT_EQ(Shader::GetGlobalMatrix("ShadowLightProjMtx"), shadow->shadowCamera->ProjectionMatrix());
  EXPECT_EQ(Shader::GetGlobalTexture("ShadowMap"), shadow->renderTarget.get());
  const engine::Vector4 dir = Shader::GetGlobalVector("ShadowLightDir");
  ExpectNear({dir.x, dir.y, dir.z}, {0, -1, 0});
  EXPECT_EQ(dir.w, 0.0F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("ShadowStrength"), 0.7F);
}

TEST_F(ShadowMapCameraTest, RenderersOutOfViewWithoutShadowsOrInactiveAddNothing) {
  Part("seen", {-1, -1, 5}, {1, 1, 6});
  Part("behind", {-1, -1, -9}, {1, 1, -8});
  Part("far left", {-40, -1, 5}, {-30, 1, 6})->SetShadowCastingMode(engine::ShadowCastingMode::On);
  // This box lies well inside the view, so its casting mode alone keeps it out. Were it counted,
  // the maximum would grow to (4, 4, 12).
  Part("no shadow", {-4, -4, 10}, {4, 4, 12})->SetShadowCastingMode(engine::ShadowCastingMode::Off);
  Part("hidden", {2, 2, 20}, {3, 3, 30})->GetSceneObject()->SetActive(false);
  ShadowCamera* shadow = MakeShadowCamera(target_);
  Step(3);
  // Being out of view or casting no shadow does not stop a renderer from being collected; those
  // two are sorted out later, when the bounds are fitted.
  EXPECT_EQ(shadow->shadowTargetRenderers.size(), 4u);  // the inactive one is not collected
  ExpectNear(shadow->totalBounds.Min(), {-1, -1, 5});
  ExpectNear(shadow->totalBounds.Max(), {1, 1, 6});
}

TEST_F(ShadowMapCameraTest, AnInactiveOrShadowlessPartCollectedEarlierIsSkippedWhenFitting) {
  engine::MeshRenderer* seen = Part("seen", {-1, -1, 5}, {1, 1, 6});
  engine::MeshRenderer* other = Part("other", {-2, -2, 8}, {2, 2, 9});
  ShadowCamera* shadow = MakeShadowCamera(target_);
  // Both parts must have been collected before either is changed, since the test is about the
  // check made again at each fit.
  Step(3);
  ExpectNear(shadow->totalBounds.Max(), {2, 2, 9});
  other->GetSceneObject()->SetActive(false);
  Step();
  ExpectNear(shadow->totalBounds.Max(), {1, 1, 6});
  seen->SetShadowCastingMode(engine::ShadowCastingMode::Off);
  Step();
  // With no caster left the region returns to empty instead of keeping the last fitted box.
  EXPECT_EQ(shadow->totalBounds, Bounds());
  EXPECT_FLOAT_EQ(HalfHeight(shadow), 0.012F);
}

TEST_F(ShadowMapCameraTest, ANewTargetKeepsTheOldRegionForTwoFrames) {
  Part("first", {-1, -1, 5}, {1, 1, 6});
  SceneObject* second = SceneObject::Create("Second");
  Part("second", {-3, -3, 10}, {3, 3, 12}, second);
  ShadowCamera* shadow = MakeShadowCamera(target_);
  Step(3);
  // This is a copy, so it still holds the old box when totalBounds changes later.
  const Bounds first = shadow->totalBounds;
  // A new target starts the collecting over. The old region stays in use for two frames so that
  // the map does not jump to an empty box, and the third frame fits the new one.
  shadow->SetShadowTarget(second);
  Step();
  EXPECT_EQ(shadow->totalBounds, first);
  Step();
  EXPECT_EQ(shadow->totalBounds, first);
  Step();
  ExpectNear(shadow->totalBounds.Min(), {-3, -3, 10});
  // The second part is 6 wide, so half of it, 3, times 1.2 gives 3.6.
  EXPECT_FLOAT_EQ(HalfHeight(shadow), 3.6F);
}

TEST_F(ShadowMapCameraTest, TheMapBindsToTheCameraAndIsRecreatedWhenLost) {
  ShadowCamera* shadow = MakeShadowCamera(target_);
  Step();
  EXPECT_TRUE(Shader::IsKeywordEnabled(kKeyword));
  engine::Camera* camera = shadow->shadowCamera.Get();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->TargetTexture(), shadow->renderTarget.get());
  EXPECT_EQ(camera->ReplacementShader(), Shader::Find("Hidden/ShadowMap"));
  EXPECT_EQ(camera->ReplacementTag(), "");
  EXPECT_EQ(shadow->renderTarget->Width(), 64);
  EXPECT_EQ(shadow->renderTarget->Depth(), 24);
  EXPECT_EQ(shadow->renderTarget->Format(), engine::RenderTextureFormat::RFloat);

  // The keyword is switched off by hand, so finding it on after the frame proves that recreating
  // the map sets it again.
  Shader::DisableKeyword(kKeyword);
  shadow->renderTarget->LoseDeviceCopy();
  Step();
  EXPECT_TRUE(shadow->IsInitialized());
  EXPECT_TRUE(Shader::IsKeywordEnabled(kKeyword));

  // A later recreation that fails drops the map, but the camera goes on fitting and pushing.
  engine::RenderTexture::SetCreateRefusal([](const engine::RenderTexture&) { return true; });
  shadow->renderTarget->LoseDeviceCopy();
  // Zeroing the strength makes the later 0.7 proof that this very frame pushed its values.
  Shader::SetGlobalFloat("ShadowStrength", 0);
  Step();
  EXPECT_FALSE(shadow->IsInitialized());
  EXPECT_EQ(shadow->renderTarget, nullptr);
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword));
  // A failure after a good start leaves the camera running, unlike a failure of the first
  // creation, which disables it.
  EXPECT_TRUE(camera->Enabled());
  // The global has to become null, or it would go on naming a map that was dropped.
  EXPECT_EQ(Shader::GetGlobalTexture("ShadowMap"), nullptr);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("ShadowStrength"), 0.7F);
}

TEST_F(ShadowMapCameraTest, AFirstCreationThatFailsStopsTheCameraForGood) {
  // The refusal must be in place before the first frame, when the map is created. The keyword is
  // switched on beforehand so that the failure visibly clears it.
  engine::RenderTexture::SetCreateRefusal([](const engine::RenderTexture&) { return true; });
  Shader::EnableKeyword(kKeyword);
  ShadowCamera* shadow = MakeShadowCamera(target_);
  Step();
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword));
  ASSERT_TRUE(shadow->shadowCamera);
  EXPECT_FALSE(shadow->shadowCamera->Enabled());
  EXPECT_EQ(shadow->renderTarget, nullptr);
  // Creation would work again from here, yet the next frames must push nothing: a failed first
  // creation is not tried again.
  engine::RenderTexture::SetCreateRefusal({});
  Step(3);
  EXPECT_EQ(Shader::GetGlobalFloat("ShadowStrength"), 0.0F);  // nothing pushed
}

TEST_F(ShadowMapCameraTest, TheEnablerSwitchesItsChildrenAndOnlyEverClearsTheKeyword) {
  SceneObject* holder = SceneObject::Create("Shadows");
  SceneObject* a = SceneObject::Create("a");
  SceneObject* b = SceneObject::Create("b");
  SceneObject* grandchild = SceneObject::Create("grandchild");
  a->GetTransform()->SetParent(holder->GetTransform());
  b->GetTransform()->SetParent(holder->GetTransform());
  grandchild->GetTransform()->SetParent(a->GetTransform());
  Shader::EnableKeyword(kKeyword);
  // No field is set here, so this also pins the default: shadows begin switched off, and the first
  // frame applies that to the children.
  auto* enabler = holder->AddComponent<ShadowEnabler>();
  Step();  // starts with shadows off
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
  // Only direct children are switched. The grandchild keeps its own flag and is hidden through its
  // parent, so it returns in its former state.
  EXPECT_TRUE(grandchild->ActiveSelf());
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword));

  const int writes = Shader::KeywordWriteCount(kKeyword);
  enabler->enableShadows = true;
  Step();
  EXPECT_TRUE(a->ActiveSelf());
  EXPECT_TRUE(b->ActiveSelf());
  // Turning shadows on must not touch the keyword. The shadow camera enables it once its map
  // exists; setting it here could turn shadows on in shaders without a map.
  EXPECT_EQ(Shader::KeywordWriteCount(kKeyword), writes);
  EXPECT_TRUE(enabler->lastEnableShadows);

  // The keyword is set by hand because enabling did not set it. SetShadowsEnabled must then clear
  // it and switch the children within the call, as no frame follows.
  Shader::EnableKeyword(kKeyword);
  enabler->SetShadowsEnabled(false);
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(enabler->enableShadows);
  EXPECT_FALSE(Shader::IsKeywordEnabled(kKeyword));
}

}  // namespace
}  // namespace Chara::Lighting
