/*
 * Draws the screen effects. Those with a material share one path: acquire it, copy the source
 * unchanged if that fails, otherwise load the current field values and draw with pass 0. Values
 * are loaded on every draw, so a changed field shows in the next image. Skin transmission instead
 * renders two cameras in a fixed order from Update, the second reading what the first drew, and
 * glow rewires its camera and materials only when the screen size changes.
 */
#include "chara/lighting/PostEffects.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Graphics.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SetRenderTargetsToMaterial);
ENGINE_REGISTER_TYPE(PassThroughPostEffect);
ENGINE_REGISTER_TYPE(BlendPostEffect);
ENGINE_REGISTER_TYPE(BrightnessContrastPostEffect);
ENGINE_REGISTER_TYPE(EdgeFilterPostEffect);
ENGINE_REGISTER_TYPE(SSSBlurPostEffect);
ENGINE_REGISTER_TYPE(SkinTransmissionPostEffect);
ENGINE_REGISTER_TYPE(GlowPostEffect);

namespace {
// Gives the size of one texel as a fraction of the image: 1920 gives about 0.00052. A size of 0 or
// less gives 0 instead of a division by zero.
float InverseOr0(int size) { return size > 0 ? 1.0F / static_cast<float>(size) : 0.0F; }
}  // namespace

// An assigned material wins over the renderer's. The textures are looked up again on every call,
// so a target that has been replaced is picked up at the next Apply.
void SetRenderTargetsToMaterial::Apply() {
  engine::Material* target = material.Get();
  if (!target)
    if (auto* renderer = GetSceneObject()->GetComponent<engine::Renderer>()) target = renderer->GetMaterial();
  if (!renderTargets || !target) return;
  for (const TextureInfo& info : textureInfos)
    if (!info.shaderProperty.empty()) target->SetTexture(info.shaderProperty, renderTargets->GetRenderTexture(info.targetIndex));
}

bool PostEffectMaterial::Acquire(engine::Shader* shader, bool replaceShader) {
  // An existing material is enough for success, even with a null shader. The shader is set only
  // when it differs, so repeated calls with the same one change nothing.
  if (engine::Material* material = material_.Get()) {
    if (replaceShader && shader && material->GetShader() != shader) material->SetShader(shader);
    return true;
  }
  // Without a shader there is nothing to draw with: the effect copies its input.
  if (!shader) return false;
  // owned_ keeps the new material alive and material_ refers to it. A material made earlier is
  // destroyed by this assignment, so material_ has to be pointed at the new one straight away.
  owned_ = std::make_unique<engine::Material>(shader);
  material_ = owned_.get();
  return true;
}

void PassThroughPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // A missing target set and a null texture both fall back to the source image.
  engine::RenderTexture* texture = textureSource ? textureSource->GetRenderTexture(textureSourceIndex) : nullptr;
  engine::Graphics::Blit(texture ? texture : source, destination);
}

void BlendPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!AcquireMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Material* material = effectMaterial.Get();
  // An entry without render targets is skipped, which leaves its property at whatever the material
  // already holds.
  for (const SourceTextureInfo& info : sourceTextureInfos)
    if (info.sourceTextures)
      material->SetTexture(info.targetShaderProperty, info.sourceTextures->GetRenderTexture(info.sourceTextureIndex));
  for (const FloatProperty& p : floatProperties) material->SetFloat(p.shaderProperty, p.value);
  for (const VectorProperty& p : vectorProperties) material->SetVector(p.shaderProperty, p.value);
  for (const ColorProperty& p : colorProperties) material->SetColor(p.shaderProperty, p.value);
  // Runs after the source textures, so an entry here with the same property name replaces the one
  // set above.
  for (const TextureProperty& p : textureProperties) material->SetTexture(p.shaderProperty, p.value.Get());
  // Set after the float list, so blendAmount wins over a listed property of the same name.
  material->SetFloat("_BlendAmount", blendAmount);
  engine::Graphics::Blit(source, destination, material, 0);
}

void BrightnessContrastPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  // There is no Start override here, so the material is first made when the first image arrives.
  if (!AcquireMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Material* material = effectMaterial.Get();
  material->SetFloat("_Exposure", brightness);
  material->SetFloat("_Contrast", contrast);
  engine::Graphics::Blit(source, destination, material, 0);
}

void EdgeFilterPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!AcquireMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Material* material = effectMaterial.Get();
  material->SetFloat("_BlendAmount", blendAmount);
  material->SetFloat("_Visualization", visualization);
  material->SetFloat("_ShowMask", showMask);
  material->SetFloat("_Posterization", posterize);
  material->SetFloat("_TexelWidth", InverseOr0(engine::Screen::Width()));
  material->SetFloat("_TexelHeight", InverseOr0(engine::Screen::Height()));
  material->SetFloat("_TexelScale", pixelScale);
  material->SetColor("_Color", effectColor);
  // Without a mask source the material keeps the mask texture it already has.
  if (maskSourceTarget) material->SetTexture("_MaskTexture", maskSourceTarget->GetMainRenderTexture());
  engine::Graphics::Blit(source, destination, material, 0);
}

void SSSBlurPostEffect::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
  if (!AcquireMaterial()) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  engine::Material* material = effectMaterial.Get();
  material->SetFloat("_ShowMask", showMask);
  material->SetFloat("_TexelWidth", InverseOr0(engine::Screen::Width()));
  material->SetFloat("_TexelHeight", InverseOr0(engine::Screen::Height()));
  material->SetFloat("_TexelScale", pixelScale);
  if (maskSourceTarget) material->SetTexture("_MaskTexture", maskSourceTarget->GetMainRenderTexture());
  // The intermediate image takes the size of the source, or of the screen when there is no source.
  const int width = source ? source->Width() : engine::Screen::Width();
  const int height = source ? source->Height() : engine::Screen::Height();
  // Kept between frames and remade only when the size differs, which avoids creating a render
  // texture for every image.
  if (!firstPass_ || firstPass_->Width() != width || firstPass_->Height() != height) {
    firstPass_ = std::make_unique<engine::RenderTexture>(width, height, 0);
    firstPass_->SetName("SSSBlurFirstPass");
  }
  // Both passes use the same material and shader pass, so the direction is the only thing that
  // tells them apart. It has to be set again before the second draw, or the image would be blurred
  // horizontally twice.
  material->SetVector("_BlurDir", engine::Vector4(1, 0, 0, 0));
  engine::Graphics::Blit(source, firstPass_.get(), material, 0);
  material->SetVector("_BlurDir", engine::Vector4(0, 1, 0, 0));
  engine::Graphics::Blit(firstPass_.get(), destination, material, 0);
}

// A null texture never matches, not even another null.
bool SkinTransmissionPostEffect::DoTextureSizesMatch(const engine::Texture* a, const engine::Texture* b) {
  return a && b && a->Width() == b->Width() && a->Height() == b->Height();
}

engine::RenderTexture* SkinTransmissionPostEffect::GetBlurPassTexture() {
  // With no main frame buffer there is no size to follow, so the last texture is returned, which
  // is null if none was ever made.
  if (!mainFrameBuffer) return mBlurPassTexture.get();
  if (mBlurPassTexture && DoTextureSizesMatch(mBlurPassTexture.get(), mainFrameBuffer.Get()) &&
      mBlurPassTexture->IsCreated())
    return mBlurPassTexture.get();
  mBlurPassTexture = std::make_unique<engine::RenderTexture>(mainFrameBuffer->Width(), mainFrameBuffer->Height(), 24);
  mBlurPassTexture->SetName("SkinTransmissionBlur");
  mBlurPassTexture->Create();
  return mBlurPassTexture.get();
}

// The blur texture is fetched first because both halves use it: the first camera draws into it and
// the second material reads it. Rendering explicitly here fixes the order of the two cameras. Each
// camera and material is optional and skipped when missing.
void SkinTransmissionPostEffect::Update() {
  engine::RenderTexture* blur = GetBlurPassTexture();
  if (firstPassMaterial) {
    firstPassMaterial->SetMainTexture(mainFrameBuffer.Get());
    firstPassMaterial->SetTexture("SkinMask", skinMaskTexture.Get());
  }
  if (firstPassCamera) {
    firstPassCamera->SetTargetTexture(blur);
    firstPassCamera->Render();
  }
  if (secondPassMaterial) {
    secondPassMaterial->SetMainTexture(blur);
    secondPassMaterial->SetTexture("SkinMask", skinMaskTexture.Get());
  }
  if (secondPassCamera) {
    // The second camera must not draw into the blur texture, since its material is reading from
    // it.
    secondPassCamera->SetTargetTexture(nullptr);
    secondPassCamera->Render();
  }
}

void GlowPostEffect::Rebuild() {
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // The stored size starts at 0 by 0, so the first call with a real screen size builds the images
  // and later calls return here until the size changes.
  if (screenWidth == width && screenHeight == height) return;
  screenWidth = width;
  screenHeight = height;
  // Assigning the new image destroys the old one, so the camera and both materials have to be
  // pointed at the new images before this call ends.
  frameBuffer_ = std::make_unique<engine::RenderTexture>(width, height, 24);
  frameBuffer_->SetName("GlowFrameBuffer");
  blurMask_ = std::make_unique<engine::RenderTexture>(width, height, 0);
  blurMask_->SetName("GlowBlurMask");
  // The order of the color buffers sets which shader output lands where: output 0 in the frame
  // buffer, output 1 in the blur mask. Both are drawn against the frame buffer's depth.
  if (auto* camera = GetSceneObject()->GetComponent<engine::Camera>())
    camera->SetTargetBuffers({frameBuffer_->ColorBuffer(), blurMask_->ColorBuffer()}, frameBuffer_->DepthBuffer());
  if (blurRenderRenderer)
    if (engine::Material* material = blurRenderRenderer->GetMaterial()) material->SetMainTexture(blurMask_.get());
  if (frameBufferRenderer)
    if (engine::Material* material = frameBufferRenderer->GetMaterial()) material->SetMainTexture(frameBuffer_.get());
}

}  // namespace Corvel
