/*
 * Pins down the numbers that lighting and camera code relies on: viewport-to-world conversion and
 * back, the sRGB-to-linear curve, the defaults and template fields of lights and mesh renderers,
 * and the order of a component search. The camera tests share the 200 by 100 screen that the
 * fixture sets, because the aspect ratio enters each expected width. Their expected points are
 * worked out by hand from position, angle and frustum size, then compared with a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/ColorSpace.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class LightingSupportTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up runs before the resolution is set. Changing 200 by 100 to another aspect
    // breaks the expected x and z values below.
    EngineTest::SetUp();
    Screen::SetResolution(200, 100, true);
  }
};

// Compares per component with a tolerance, since Euler angles and perspective division leave
// rounding errors that exact equality would reject. The checks are non-fatal, so one call can
// report all three components.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
  EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

TEST_F(LightingSupportTest, ViewportPointsLieOnThePerspectiveFrustumAtTheirDistance) {
  auto* camera = SceneObject::Create("cam")->AddComponent<Camera>();
  camera->SetFieldOfView(90);
  camera->GetTransform()->SetPosition({1, 2, 3});
  camera->GetTransform()->SetEulerAngles({0, 90, 0});  // looks along +x
  // Aspect 2: at distance 4 the half-height is 4 and the half-width 8.
  ExpectNear(camera->ViewportToWorldPoint({0.5F, 0.5F, 4}), {5, 2, 3});
  // Turned 90 degrees about y, the camera has its right side towards -z. The left edge is
  // therefore at z = 3 + 8 = 11 and the bottom at y = 2 - 4 = -2.
  ExpectNear(camera->ViewportToWorldPoint({0, 0, 4}), {5, -2, 11});
  ExpectNear(camera->ViewportToWorldPoint({1, 1, 4}), {5, 6, -5});
  // At distance 0 the frustum has no width or height, so even a corner falls on the camera's
  // position.
  ExpectNear(camera->ViewportToWorldPoint({1, 0, 0}), {1, 2, 3});
}

TEST_F(LightingSupportTest, WorldPointsProjectBackToTheViewportPointsTheyCameFrom) {
  auto* perspective = SceneObject::Create("cam")->AddComponent<Camera>();
  perspective->SetFieldOfView(90);
  perspective->GetTransform()->SetPosition({1, 2, 3});
  perspective->GetTransform()->SetEulerAngles({0, 90, 0});
  auto* flat = SceneObject::Create("flat")->AddComponent<Camera>();
  flat->SetOrthographic(true);
  flat->SetOrthographicSize(3);
  for (Camera* camera : {perspective, flat}) {
    // The third component is the distance from the camera and must survive the round trip too. The
    // last point lies outside 0..1 on both axes, which shows that neither direction clamps to the
    // screen.
    for (const Vector3 viewport : {Vector3(0.5F, 0.5F, 4), Vector3(0, 0, 4), Vector3(0.25F, 0.9F, 7), Vector3(1.5F, -0.2F, 2)})
      ExpectNear(camera->WorldToViewportPoint(camera->ViewportToWorldPoint(viewport)), viewport);
  }
  // Aspect 2, distance 4: half-width 8, so 4 to the right of the centre line is at 0.75.
  ExpectNear(perspective->WorldToViewportPoint({5, 2, -1}), {0.75F, 0.5F, 4});
  // Nothing in the camera's own plane projects: it lands on the centre instead of dividing by 0.
  ExpectNear(perspective->WorldToViewportPoint({1, 5, 3}), {0.5F, 0.5F, 0});
}

TEST_F(LightingSupportTest, OrthographicViewportPointsKeepTheirSizeAtAnyDistance) {
  auto* camera = SceneObject::Create("cam")->AddComponent<Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(3);
  camera->SetNearClipPlane(1);
  camera->SetFarClipPlane(11);
  // The orthographic size is the half-height: 3 up, and 3 * 2 = 6 sideways. Between distances 1
  // and 11 only z changes.
  ExpectNear(camera->ViewportToWorldPoint({0, 1, 1}), {-6, 3, 1});
  ExpectNear(camera->ViewportToWorldPoint({0, 1, 11}), {-6, 3, 11});
  // The projection maps the box to -1..1, near to -1 and far to +1 (camera space looks down -z).
  const Matrix4x4 clip = camera->ProjectionMatrix() * camera->WorldToCameraMatrix();
  // The products are compared without dividing by w, which an orthographic projection leaves at 1.
  // For x this gives -6 / 6 = -1, for y 3 / 3 = 1.
  const Vector4 nearCorner = clip * Vector4(-6, 3, 1, 1);
  const Vector4 farCorner = clip * Vector4(6, -3, 11, 1);
  EXPECT_NEAR(nearCorner.x, -1, 1e-5F);
  EXPECT_NEAR(nearCorner.y, 1, 1e-5F);
  EXPECT_NEAR(nearCorner.z, -1, 1e-5F);
  EXPECT_NEAR(farCorner.x, 1, 1e-5F);
  EXPECT_NEAR(farCorner.y, -1, 1e-5F);
  EXPECT_NEAR(farCorner.z, 1, 1e-5F);
}

TEST_F(LightingSupportTest, TheSrgbCurveIsLinearBelowItsKneeAndAPowerAbove) {
  struct Case {
    float gamma, linear;
  };
  // At the knee, 0.04045 / 12.92 gives 0.0031308. Inputs outside 0..1 are not clamped: -0.1 stays
  // on the linear part and 2 follows the power to about 4.95.
  for (const Case c : {Case{0, 0}, Case{0.04045F, 0.0031308F}, Case{0.5F, 0.21404114F}, Case{1, 1},
                       Case{-0.1F, -0.1F / 12.92F}, Case{2, 4.9538f}}) {
    EXPECT_NEAR(GammaToLinearSpace(c.gamma), c.linear, 1e-4F) << c.gamma;
  }
  const Color linear = GammaToLinear(Color(0.5F, 1, 0, 0.5F));
  EXPECT_NEAR(linear.r, 0.21404114F, 1e-6F);
  EXPECT_EQ(linear.g, 1.0F);
  EXPECT_EQ(linear.b, 0.0F);
  EXPECT_EQ(linear.a, 0.5F);  // alpha is not converted
}

TEST_F(LightingSupportTest, LightRangeAndShadowCastingModeDefaultAndComeFromTemplates) {
  EXPECT_EQ(SceneObject::Create("l")->AddComponent<Light>()->Range(), 10.0F);
  EXPECT_EQ(SceneObject::Create("r")->AddComponent<MeshRenderer>()->ShadowCasting(), ShadowCastingMode::On);
  // The enum field is written as a number in the template, and 0 must come out as Off. Both values
  // differ from the defaults checked above, so a field that was ignored would show up.
  SceneObject* root = Templates::FromJson(nlohmann::json::parse(R"({
      "name": "Lights",
      "children": [
        {"name": "Point", "components": [{"type": "engine.Light", "fields": {"type": 2, "range": 2.5}}]},
        {"name": "Mesh", "components": [{"type": "engine.MeshRenderer", "fields": {"shadowCastingMode": 0}}]}
      ]})"),
                                          "test");
  ASSERT_NE(root, nullptr);
  // The values are read from an instance, so they have to survive both the JSON parsing and the
  // copying of the tree.
  SceneObject* copy = Instantiate(root);
  EXPECT_EQ(copy->GetComponentInChildren<Light>()->Range(), 2.5F);
  EXPECT_EQ(copy->GetComponentInChildren<MeshRenderer>()->ShadowCasting(), ShadowCastingMode::Off);
}

TEST_F(LightingSupportTest, ComponentsOfATypeComeInSceneOrderNotCreationOrder) {
  SceneObject* first = SceneObject::Create("first");
  SceneObject* child = SceneObject::Create("child");
  child->GetTransform()->SetParent(first->GetTransform());
  SceneObject* second = SceneObject::Create("second");
  Light* onSecond = second->AddComponent<Light>();
  Light* onChild = child->AddComponent<Light>();
  Light* onFirst = first->AddComponent<Light>();
  // A parent comes before its child, and the child before the next root. The lights were added in
  // exactly the reverse order, so a list in creation order would fail.
  EXPECT_EQ(FindObjectsOfType<Light>(), (std::vector<Light*>{onFirst, onChild, onSecond}));
}

}  // namespace
}  // namespace engine
