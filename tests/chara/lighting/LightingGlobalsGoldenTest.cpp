/*
 * Builds a small lighting rig, runs one frame and compares the text description of the global
 * shader values with a stored file. The resolution, the settings and the frame length are fixed,
 * because a change in what they publish would change the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "chara/lighting/DepthCamera.h"
#include "chara/lighting/HeadNormalController.h"
#include "chara/lighting/OffsetShadowCamera.h"
#include "chara/lighting/ProjectionMapSettings.h"
#include "chara/lighting/ScreenSizeRenderTargets.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GoldenFile.h"

namespace Corvel {
namespace {

class LightingGlobalsGoldenTest : public engine::testing::EngineTest {};

// A character scene's lighting rig: the offset shadow camera on its targets, a translucency
// depth camera looking down from a light, and the projection maps. After one frame the globals
// are what every character shader reads.
TEST_F(LightingGlobalsGoldenTest, OneFrameOfTheFixtureScene) {
  engine::Screen::SetResolution(2340, 1080, true);
  engine::SceneObject* shadow = engine::SceneObject::Create("Offset Shadow Camera");
  shadow->AddComponent<engine::Camera>();
  shadow->AddComponent<ScreenSizeRenderTargets>();
  auto* offset = shadow->AddComponent<OffsetShadowCamera>();
  offset->shadowStrength = 0.6F;
  // The two parts differ in size and sign, so swapped axes or a lost sign would show in a
  // published offset.
  offset->shadowOffset = engine::Vector2(-2, 1.5F);

  engine::SceneObject* light = engine::SceneObject::Create("Shadow Light");
  // The object stays inactive while it is configured, so the depth camera becomes active with its
  // orthographic view and shader already set.
  light->SetActive(false);
  auto* lightCamera = light->AddComponent<engine::Camera>();
  lightCamera->SetOrthographic(true);
  lightCamera->SetOrthographicSize(2);
  light->AddComponent<DepthCamera>()->depthMapShader = engine::Shader::Create("Hidden/TranslucencyDepth");
  light->SetActive(true);
  light->GetTransform()->SetPosition(engine::Vector3(0, 4, -3));
  // From (0, 4, -3) to (0, 1, 0) the view goes 3 down and 3 forward, a 45 degree slope.
  light->GetTransform()->LookAt(engine::Vector3(0, 1, 0));

  auto* projection = engine::SceneObject::Create("Projection Maps")->AddComponent<ProjectionMapSettings>();
  projection->enableProjectionMap = true;
  projection->projectionMapScale2 = 0.5F;

  Step(1, 1.0F / 30);
  // A deliberate change to the published values needs the stored file updated with it.
  engine::testing::ExpectGoldenFile(engine::Shader::DescribeGlobals(),
                                    std::string(GAME_SOURCE_DIR) + "/tests/chara/data/lighting_globals.golden.txt");
}

}  // namespace
}  // namespace Corvel
