/*
 * Tests screen-sized render targets and the post effects that run on a camera. A test adds
 * components to the fixture's camera object, steps frames, and then reads the log of draws and
 * blits, the camera's bound buffers and the effects' materials. The effects form a chain: each
 * reads the image the one before it produced, and the last writes to the camera's own target.
 * Targets and effect materials are made while frames run, so they can be read only after a Step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "chara/lighting/PostEffects.h"
#include "chara/lighting/ScreenSizeRenderTargets.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Graphics.h"
#include "engine/rendering/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace Corvel {
namespace {

using engine::Graphics;
using engine::RenderRecord;
using engine::RenderTexture;
using engine::RenderTextureFormat;
using engine::Screen;

// Fixes the screen at 1920x1080, from which the texel sizes and the glow's screen width are
// derived, and supplies the camera that carries the effects.
class ScreenEffectsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(1920, 1080, true);
    cameraObject_ = engine::SceneObject::Create("effects camera");
    camera_ = cameraObject_->AddComponent<engine::Camera>();
  }
  // Picks the blits out of the log in their logged order, so index 0 is the first pass that ran.
  std::vector<RenderRecord> Blits() const {
    std::vector<RenderRecord> blits;
    for (const RenderRecord& r : Graphics::Log())
      if (r.kind == RenderRecord::Kind::Blit) blits.push_back(r);
    return blits;
  }
  engine::SceneObject* cameraObject_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

TEST_F(ScreenEffectsTest, TargetSizeKeepsTheAspectUnderTheLimit) {
  // A size within 4096 is kept. Otherwise the longer side becomes 4096 and the other is scaled and
  // cut to a whole number: 2000 * 4096 / 5000 = 1638.4 gives 1638.
  const std::vector<std::tuple<int, int, int, int>> cases = {
      {2732, 2048, 2732, 2048}, {5000, 2000, 4096, 1638}, {2000, 5000, 1638, 4096}, {8192, 8192, 4096, 4096}};
  for (const auto& [w, h, expectedW, expectedH] : cases) {
    Screen::SetResolution(w, h, true);
    const auto size = ScreenSizeRenderTargets::CalculateNewTargetSize(4096);
    EXPECT_EQ(size.width, expectedW) << w << "x" << h;
    EXPECT_EQ(size.height, expectedH) << w << "x" << h;
  }
}

TEST_F(ScreenEffectsTest, TargetsBindAsColourBuffersAndRebuildOnACountChange) {
  auto* targets = cameraObject_->AddComponent<ScreenSizeRenderTargets>();
  targets->targetInfos = {{RenderTextureFormat::ARGB32}, {RenderTextureFormat::RFloat}, {RenderTextureFormat::ARGBFloat}};
  Step(1);
  ASSERT_EQ(targets->RenderTargetCount(), 3);
  // Only target 0 has a depth buffer, and the camera uses it for all the colour buffers.
  EXPECT_EQ(targets->GetRenderTexture(0)->Depth(), 24);
  EXPECT_EQ(targets->GetRenderTexture(1)->Depth(), 0);
  EXPECT_EQ(targets->GetRenderTexture(2)->Format(), RenderTextureFormat::ARGBFloat);
  // An index outside the list gives null, below zero as well as past the end.
  EXPECT_EQ(targets->GetRenderTexture(-1), nullptr);
  EXPECT_EQ(targets->GetRenderTexture(3), nullptr);
  EXPECT_EQ(camera_->TargetTexture(), targets->GetRenderTexture(0));
  ASSERT_EQ(camera_->TargetColorBuffers().size(), 3u);
  EXPECT_EQ(camera_->TargetColorBuffers()[2].texture, targets->GetRenderTexture(2));
  EXPECT_EQ(camera_->TargetDepthBuffer(), targets->GetRenderTexture(0)->DepthBuffer());
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 3);
  EXPECT_EQ(Graphics::Log().front().target, targets->GetRenderTexture(0)) << "the camera drew into target 0";

  // Kept only to compare addresses; the rebuild further down releases this texture.
  const RenderTexture* before = targets->GetRenderTexture(0);
  Step(1);
  EXPECT_EQ(targets->GetRenderTexture(0), before) << "nothing changed, nothing remade";
  // Changing the number of infos remakes the whole set on the next step. The live count must then
  // be 4 and not 3 + 4 = 7.
  targets->targetInfos.push_back({});
  Step(1);
  EXPECT_EQ(targets->RenderTargetCount(), 4);
  EXPECT_EQ(camera_->TargetColorBuffers().size(), 4u);
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 4) << "the replaced targets were released";
}

TEST_F(ScreenEffectsTest, ResizesNeverPileUpTexturesAndRefusedTargetsWaitForTheNextResize) {
  auto* targets = cameraObject_->AddComponent<ScreenSizeRenderTargets>();
  targets->targetInfos = {{RenderTextureFormat::ARGB32}, {RenderTextureFormat::RFloat}};
  Step(1);
  // Five resizes with a frame after each: the last gives 1000 + 4 = 1004, and only the newest pair
  // of textures may remain alive.
  for (int i = 0; i < 5; ++i) {
    Screen::SetResolution(1000 + i, 500, true);
    Step(1);
  }
  EXPECT_EQ(targets->GetRenderTexture(0)->Width(), 1004);
  EXPECT_EQ(RenderTexture::LiveDeviceCopies(), 2);

  // Simulates a device that cannot create one format. The ARGB32 target must still be made, and
  // the RFloat one is marked as having an invalid format.
  RenderTexture::SetCreateRefusal([](const RenderTexture& t) { return t.Format() == RenderTextureFormat::RFloat; });
  Screen::SetResolution(800, 600, true);
  Step(1);
  EXPECT_TRUE(targets->IsTargetCreated(0));
  EXPECT_FALSE(targets->IsTargetCreated(1));
  EXPECT_FALSE(targets->renderTargets[1].isFormatValid);
  // Creation would succeed from here on, so the next check shows that it is not attempted without
  // a resize.
  RenderTexture::SetCreateRefusal(nullptr);
  Step(1);
  EXPECT_FALSE(targets->IsTargetCreated(1)) << "not tried again until the next resize";

  // Losing a copy is handled differently from a refusal: the next frame restores it with no resize
  // needed.
  targets->GetRenderTexture(0)->LoseDeviceCopy();
  Step(1);
  EXPECT_TRUE(targets->IsTargetCreated(0)) << "a lost device copy is made again";
}

TEST_F(ScreenEffectsTest, SetRenderTargetsToMaterialSkipsEmptyPropertiesAndClearsOutOfRange) {
  auto* targets = cameraObject_->AddComponent<ScreenSizeRenderTargets>();
  engine::SceneObject* quad = engine::SceneObject::Create("quad");
  engine::Material shared(engine::Shader::Create("Quad"));
  auto* renderer = quad->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(&shared);
  auto* setter = quad->AddComponent<SetRenderTargetsToMaterial>();
  setter->renderTargets = targets;
  // An entry with a name and a valid index, one with an empty name, which is passed over, and one
  // whose index 5 is out of range, which yields a null texture.
  setter->textureInfos = {{0, "_MainTex"}, {0, ""}, {5, "_Other"}};
  Step(2);
  // GetMaterial returns the renderer's own instance; the shared material must stay without a
  // texture, as other renderers could be using it.
  engine::Material* instance = renderer->GetMaterial();
  EXPECT_EQ(instance->MainTexture(), targets->GetRenderTexture(0));
  EXPECT_EQ(instance->GetTexture("_Other"), nullptr);
  EXPECT_EQ(shared.MainTexture(), nullptr) << "the renderer's own instance takes the textures";
}

TEST_F(ScreenEffectsTest, HookEffectsRecordTheirPassesAndValues) {
  engine::Shader* shader = engine::Shader::Create("Effect");
  auto* edge = cameraObject_->AddComponent<EdgeFilterPostEffect>();
  edge->effectShader = shader;
  auto* targets = cameraObject_->AddComponent<ScreenSizeRenderTargets>();
  edge->maskSourceTarget = targets;
  Step(1);
  // The effect builds its material from effectShader while the frame runs, so it is fetched after
  // the step.
  engine::Material* material = edge->effectMaterial.Get();
  ASSERT_NE(material, nullptr);
  // A texel is one over the screen size, 1/1920 across and 1/1080 down.
  EXPECT_FLOAT_EQ(material->GetFloat("_TexelWidth"), 1.0F / 1920);
  EXPECT_FLOAT_EQ(material->GetFloat("_TexelHeight"), 1.0F / 1080);
  EXPECT_EQ(material->GetColor("_Color"), engine::Color::white);
  EXPECT_EQ(material->GetTexture("_MaskTexture"), targets->GetMainRenderTexture());
  ASSERT_EQ(Blits().size(), 1u);
  EXPECT_EQ(Blits()[0].material, material);
  EXPECT_EQ(Blits()[0].pass, 0);
  EXPECT_EQ(Blits()[0].destination, targets->GetMainRenderTexture()) << "the last effect writes the camera's target";
}

TEST_F(ScreenEffectsTest, BlurRunsTwoPassesAndEffectsWithoutAMaterialCopy) {
  engine::Shader* shader = engine::Shader::Create("Blur");
  // The three effects run in the order they are added here, which fixes the blit indexes below: 0
  // and 1 for the blur, 2 for the copy, 3 for the pass-through.
  auto* blur = cameraObject_->AddComponent<SSSBlurPostEffect>();
  blur->effectShader = shader;
  auto* plain = cameraObject_->AddComponent<BrightnessContrastPostEffect>();
  auto* pass = cameraObject_->AddComponent<PassThroughPostEffect>();
  // There is no render target component on this camera, so the index has nothing to select from
  // and the effect falls back to the image it is handed.
  pass->textureSourceIndex = 7;
  Step(1);
  const auto blits = Blits();
  ASSERT_EQ(blits.size(), 4u);
  EXPECT_EQ(blits[0].material, blur->effectMaterial.Get());
  EXPECT_EQ(blits[1].source, blits[0].destination) << "the vertical pass reads the horizontal one";
  // Both passes share one material, so after the frame it holds the direction of the second,
  // vertical pass.
  EXPECT_EQ(blur->effectMaterial.Get()->GetVector("_BlurDir"), engine::Vector4(0, 1, 0, 0));
  EXPECT_EQ(blits[2].material, nullptr) << "no shader: a plain copy";
  EXPECT_EQ(plain->effectMaterial.Get(), nullptr);
  EXPECT_EQ(blits[3].source, blits[2].destination) << "no source component: the camera's own image";
}

TEST_F(ScreenEffectsTest, BlendSetsItsPropertiesInOrder) {
  auto* blend = cameraObject_->AddComponent<BlendPostEffect>();
  blend->effectShader = engine::Shader::Create("Blend");
  blend->blendAmount = 0.25F;
  blend->floatProperties = {{"_A", 2}};
  blend->vectorProperties = {{"_V", engine::Vector4(1, 2, 3, 4)}};
  blend->colorProperties = {{"_C", engine::Color::red}};
  // A null texture in the list must not keep the other values from being set.
  blend->textureProperties = {{"_T", nullptr}};
  Step(1);
  engine::Material* material = blend->effectMaterial.Get();
  ASSERT_NE(material, nullptr);
  EXPECT_EQ(material->GetFloat("_A"), 2.0F);
  EXPECT_EQ(material->GetVector("_V"), engine::Vector4(1, 2, 3, 4));
  EXPECT_EQ(material->GetColor("_C"), engine::Color::red);
  EXPECT_EQ(material->GetFloat("_BlendAmount"), 0.25F);
}

TEST_F(ScreenEffectsTest, SkinTransmissionAndGlowWireTheirTextures) {
  RenderTexture main(640, 360, 24);
  engine::Material first(engine::Shader::Create("First")), second(engine::Shader::Create("Second"));
  auto* firstCamera = engine::SceneObject::Create("first")->AddComponent<engine::Camera>();
  // Disabled so that it does not draw by itself; the effect uses it to render the first pass.
  firstCamera->SetEnabled(false);
  auto* skin = cameraObject_->AddComponent<SkinTransmissionPostEffect>();
  skin->firstPassCamera = firstCamera;
  skin->firstPassMaterial = &first;
  skin->secondPassMaterial = &second;
  skin->mainFrameBuffer = &main;
  Step(1);
  RenderTexture* blurTexture = skin->GetBlurPassTexture();
  // The blur image takes its size from the 640x360 main buffer, not from the 1920x1080 screen.
  EXPECT_EQ(blurTexture->Width(), 640);
  // The first material reads the main image and the second reads the blurred one, which links the
  // two passes.
  EXPECT_EQ(first.MainTexture(), &main);
  EXPECT_EQ(second.MainTexture(), blurTexture);
  EXPECT_EQ(Graphics::Log().front().target, blurTexture) << "the first pass renders into the blur image";
  Step(1);
  EXPECT_EQ(skin->GetBlurPassTexture(), blurTexture) << "kept while it fits";

  auto* glow = cameraObject_->AddComponent<GlowPostEffect>();
  Step(1);
  EXPECT_EQ(glow->screenWidth, 1920);
  // The glow adds its mask as a second colour buffer, so the camera writes both in one draw. The
  // mask has no depth of its own.
  EXPECT_EQ(camera_->TargetColorBuffers().size(), 2u);
  EXPECT_EQ(glow->BlurMask()->Depth(), 0);
  EXPECT_TRUE(SkinTransmissionPostEffect::DoTextureSizesMatch(&main, blurTexture));
  // A null texture counts as a mismatch.
  EXPECT_FALSE(SkinTransmissionPostEffect::DoTextureSizesMatch(&main, nullptr));
}

}  // namespace
}  // namespace Corvel
