/*
 * Drives the shader override call and the small lighting components beside it, and judges them by
 * the global shader values or camera settings they leave behind. OverrideShaders writes during the
 * call itself, so the mode tests read the globals straight after it. The components write when a
 * frame runs, so their tests set fields first, call Step and only then read. Shader globals are
 * shared state, and several tests plant a wrong value beforehand so that a leftover cannot pass
 * for a fresh write.
 */
#include "chara/lighting/ShaderOverrides.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Shader.h"
#include "tests/support/EngineTest.h"

namespace Chara::Lighting {
namespace {

using engine::Color;
using engine::Shader;
using Mode = ShaderOverrides::EShaderType;

// The order here matters: SwitchesOn joins the names in this order and the result is compared as
// whole text, so an expected string with two switches must follow it, as "_ForceNoOutline
// _DisableDropShadow" does.
const char* const kSwitches[] = {"_ForceConstant",         "_ForceNoOutline",         "_RenderAsSolidColor",
                                 "_RenderOutlineOnly",     "_RenderOutlineAsSolidColor", "_RenderDropShadowColor",
                                 "_RenderDropShadowMask",  "_DisableDropShadow"};

// A nonzero value counts as on. The result is empty when no switch is on, and a space goes before
// each name except the first.
std::string SwitchesOn() {
  std::string on;
  for (const char* name : kSwitches)
    if (Shader::GetGlobalInt(name) != 0) on += std::string(on.empty() ? "" : " ") + name;
  return on;
}

class ShaderOverridesTest : public engine::testing::EngineTest {};

TEST_F(ShaderOverridesTest, EachModeSetsExactlyItsSwitchesAfterClearingAll) {
  const std::map<Mode, std::string> expected = {
      {Mode::kOriginal, ""},
      {Mode::kConstant, "_ForceConstant"},
      {Mode::kDisableOutline, "_ForceNoOutline"},
      {Mode::kDisableOutlineAndCastShadow, "_ForceNoOutline _DisableDropShadow"},
      {Mode::kSolidColorNoOutline, "_ForceNoOutline _RenderAsSolidColor"},
      {Mode::kRenderOutlineOnly, "_RenderOutlineOnly"},
      {Mode::kRenderOutlineAlphaOnly, "_RenderOutlineOnly _RenderOutlineAsSolidColor"},
      {Mode::kCastShadowColorOnly, "_ForceNoOutline _RenderDropShadowColor"},
      {Mode::kCastShadowMaskOnly, "_ForceNoOutline _RenderDropShadowMask"},
  };
  for (const auto& [mode, on] : expected) {
    // With every switch starting at 1, a mode that sets its own switches but forgets to clear the
    // rest leaves extra names in the result.
    for (const char* name : kSwitches) Shader::SetGlobalInt(name, 1);
    // Red is planted so that white afterwards proves a call without a colour argument writes white
    // rather than leaving the global alone.
    Shader::SetGlobalColor("_OverrideColor", Color::red);
    ShaderOverrides::OverrideShaders(mode);
    EXPECT_EQ(SwitchesOn(), on) << static_cast<int>(mode);
    EXPECT_EQ(Shader::GetGlobalColor("_OverrideColor"), Color::white);
  }
}

TEST_F(ShaderOverridesTest, ColourOnlyModesKeepTheSwitchesAsTheyWere) {
  ShaderOverrides::OverrideShaders(Mode::kConstant, Color::red);
  // These numbers reach the call by cast. For them the colour must still be stored, while
  // _ForceConstant from the call above stays on and no other switch joins it.
  for (const int value : {2, 8, 9, 10, 13, -1}) {
    // Red varies with the value, 0.2 for 2 and 0.8 for 8, so the colour of the previous round does
    // not match.
    const Color c(0.1F * static_cast<float>(value), 0.5F, 0.25F, 1);
    ShaderOverrides::OverrideShaders(static_cast<Mode>(value), c);
    EXPECT_EQ(SwitchesOn(), "_ForceConstant") << value;
    EXPECT_EQ(Shader::GetGlobalColor("_OverrideColor"), c) << value;
  }
  ShaderOverrides::ResetShaders();
  EXPECT_EQ(SwitchesOn(), "");
}

TEST_F(ShaderOverridesTest, OutlineScaleFollowsTheCameraFieldOfView) {
  engine::SceneObject* cameraObject = engine::SceneObject::Create("Main Camera");
  // The outline controller is never handed a camera. It is expected to end up with this tagged one
  // in characterCamera.
  cameraObject->SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  camera->SetFieldOfView(40);
  auto* outline = engine::SceneObject::Create("outline")->AddComponent<OutlineController>();
  outline->outlineSize = 2;
  Step();
  EXPECT_EQ(outline->characterCamera.Get(), camera);
  // A view of 40 degrees gives 1.0 and the later 80 degrees gives 0.5, so doubling the angle
  // halves the scale.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_OutlineScaleMax"), 1.0F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_OutlineThickness"), 2.0F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_OutlinePatternSize"), 5.0F);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_GlobalOutlineDepthBias"), 0.00012F);
  camera->SetFieldOfView(80);
  // The second frame shows that the scale is worked out again when the angle changes, not just
  // once at the start.
  Step();
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_OutlineScaleMax"), 0.5F);
}

TEST_F(ShaderOverridesTest, FogSendsItsRangeOrTheFarAwayOneAndAlwaysTheLinearColour) {
  auto* fog = engine::SceneObject::Create("fog")->AddComponent<FogController>();
  fog->color = Color(0.5F, 0, 1, 0.5F);
  fog->minHeight = 1;
  fog->maxHeight = 2;
  fog->minDistance = 3;
  fog->maxDistance = 4;
  Step();
  EXPECT_EQ(Shader::GetGlobalVector("_FogParameters"), engine::Vector4(1, 2, 3, 4));
  fog->enableFog = false;
  // The colour is wiped so that the last check can pass only if disabled fog still sends it.
  Shader::SetGlobalColor("_FogColor", Color::clear);
  Step();
  // Switched-off fog gets heights from -201 to -200 and distances from 6000 to 6001. Both pairs
  // stay one unit apart, so minimum and maximum never coincide.
  EXPECT_EQ(Shader::GetGlobalVector("_FogParameters"), engine::Vector4(-201, -200, 6000, 6001));
  // Red 0.5 goes through the sRGB curve, ((0.5 + 0.055) / 1.055) ^ 2.4 = 0.21404. Green 0 and blue
  // 1 map to themselves, and alpha is passed on unconverted.
  EXPECT_EQ(Shader::GetGlobalColor("_FogColor"), Color(0.21404114F, 0, 1, 0.5F));
}

TEST_F(ShaderOverridesTest, LightFramePainterTextureAndCameraShader) {
  engine::SceneObject* frame = engine::SceneObject::Create("frame");
  // A quarter turn about z carries the right axis (1, 0, 0) to (0, 1, 0) and the up axis (0, 1, 0)
  // to (-1, 0, 0), which is where right.y = 1 and up.x = -1 come from.
  frame->GetTransform()->SetEulerAngles({0, 0, 90});
  frame->AddComponent<SetTransformToShader>();
  // The test owns the texture and hands the component its bare address, so it has to outlive the
  // frames below.
  auto texture = std::make_unique<engine::RenderTexture>(2, 2, 0);
  frame->AddComponent<PainterEffect>()->painterEffectTexture = texture.get();
  engine::SceneObject* cameraObject = engine::SceneObject::Create("camera");
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  auto* replace = cameraObject->AddComponent<SetCameraShader>();
  replace->cameraShader = Shader::Create("Hidden/Normals");
  Step();
  const engine::Vector4 right = Shader::GetGlobalVector("_LightRightDir");
  const engine::Vector4 up = Shader::GetGlobalVector("_LightUpDir");
  EXPECT_NEAR(right.y, 1, 1e-5F);
  EXPECT_NEAR(up.x, -1, 1e-5F);
  // A w of 0 marks a direction, which a matrix rotates but does not translate.
  EXPECT_EQ(right.w, 0.0F);
  EXPECT_EQ(Shader::GetGlobalTexture("ShadingTexture"), texture.get());
  EXPECT_EQ(camera->ReplacementShader(), Shader::Find("Hidden/Normals"));
  // Swapping the shader after the first frame shows that the component hands it to the camera
  // again later, not only at the start.
  replace->cameraShader = Shader::Create("Hidden/Depth");
  Step();
  EXPECT_EQ(camera->ReplacementShader(), Shader::Find("Hidden/Depth"));
  EXPECT_EQ(camera->ReplacementTag(), "");
}

}  // namespace
}  // namespace Chara::Lighting
