/*
 * Writes the global shader values that select a render mode for the character shaders, and
 * implements the per-frame updates of the small components beside them. OverrideShaders sets the
 * colour and then goes through SwitchOn, which clears the whole set of switches before raising the
 * ones a mode needs. The components push their fields again on every Update, so a changed field
 * takes effect at the next one. Shader globals are shared state: when two components write the
 * same name, the later write stands.
 */
#include "chara/lighting/ShaderOverrides.h"

#include <initializer_list>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/ColorSpace.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(SetCameraShader);
ENGINE_REGISTER_TYPE(SetGlobalPlaceholderTexture);
ENGINE_REGISTER_TYPE(SetTransformToShader);
ENGINE_REGISTER_TYPE(OutlineController);
ENGINE_REGISTER_TYPE(FogController);
ENGINE_REGISTER_TYPE(PainterEffect);

using engine::Shader;

namespace {
// Resetting first keeps modes from adding up: going from kRenderOutlineAlphaOnly to
// kRenderOutlineOnly must turn the solid-colour switch back off.
void SwitchOn(std::initializer_list<const char*> options) {
  ShaderOverrides::ResetShaders();
  for (const char* option : options) Shader::SetGlobalInt(option, 1);
}
}  // namespace

void ShaderOverrides::OverrideShaders(EShaderType mode, const engine::Color& renderColor) {
  Shader::SetGlobalColor("_OverrideColor", renderColor);
  // kFacet, kNoReflection, kNoDoubleToon and kNoSpecular have no case of their own. Choosing
  // kFacet after kConstant changes the colour but leaves "_ForceConstant" at 1.
  switch (mode) {
    case EShaderType::kOriginal: ResetShaders(); break;
    case EShaderType::kConstant: SwitchOn({kForceConstantOption}); break;
    case EShaderType::kDisableOutline: SwitchOn({kForceNoOutlineOption}); break;
    case EShaderType::kDisableOutlineAndCastShadow: SwitchOn({kForceNoOutlineOption, kDisableCastShadowOption}); break;
    case EShaderType::kSolidColorNoOutline: SwitchOn({kRenderAsSolidColorOption, kForceNoOutlineOption}); break;
    case EShaderType::kRenderOutlineOnly: SwitchOn({kRenderOutlineOnlyOption}); break;
    case EShaderType::kRenderOutlineAlphaOnly:
      SwitchOn({kRenderOutlineOnlyOption, kRenderOutlineAsSolidColorOption});
      break;
    case EShaderType::kCastShadowColorOnly: SwitchOn({kForceNoOutlineOption, kCastShadowColorOnlyOption}); break;
    case EShaderType::kCastShadowMaskOnly: SwitchOn({kForceNoOutlineOption, kCastShadowMaskOnlyOption}); break;
    default: break;  // colour only
  }
}

// This list has to name every option SwitchOn can raise. One left out would stay at 1 through
// later mode changes and through kOriginal.
void ShaderOverrides::ResetShaders() {
  for (const char* option : {kForceConstantOption, kForceNoOutlineOption, kRenderAsSolidColorOption,
                             kRenderOutlineOnlyOption, kRenderOutlineAsSolidColorOption, kCastShadowColorOnlyOption,
                             kCastShadowMaskOnlyOption, kDisableCastShadowOption})
    Shader::SetGlobalInt(option, 0);
}

void SetCameraShader::Update() {
  // Assigned on every update, so a shader swapped in cameraShader reaches the camera without a
  // restart. On an object without a camera nothing happens.
  if (mCamera) mCamera->SetReplacementShader(cameraShader.Get(), "");
}

void SetTransformToShader::Update() {
  const engine::Vector3 right = GetTransform()->Right();
  const engine::Vector3 up = GetTransform()->Up();
  // The fourth component is 0 because these are directions, which a translation must not move.
  Shader::SetGlobalVector(rightDirParam, engine::Vector4(right.x, right.y, right.z, 0));
  Shader::SetGlobalVector(upDirParam, engine::Vector4(up.x, up.y, up.z, 0));
}

// Resolves the names to ids once, so that Update need not look them up by string each frame.
// Update depends on this having run.
void OutlineController::Start() {
  outlineThicknessId = Shader::PropertyToID("_OutlineThickness");
  outlinePatternSizeId = Shader::PropertyToID("_OutlinePatternSize");
  globalOutlineDepthBiasId = Shader::PropertyToID("_GlobalOutlineDepthBias");
  outlineScaleMaxId = Shader::PropertyToID("_OutlineScaleMax");
}

// The main camera is taken only while characterCamera is empty and is then kept. The scale limit
// shrinks as the field of view grows: an outlineScaleMax of 20 gives 2 * 20 / 40 = 1 at a field of
// view of 40, and 0.5 at 80.
void OutlineController::Update() {
  if (!characterCamera) characterCamera = engine::Camera::Main();
  Shader::SetGlobalFloat(outlineThicknessId, outlineSize);
  Shader::SetGlobalFloat(outlinePatternSizeId, outlinePatternSize);
  Shader::SetGlobalFloat(globalOutlineDepthBiasId, outlineBias);
  // Without any camera there is no field of view: the last value stays.
  if (characterCamera && characterCamera->FieldOfView() != 0)
    Shader::SetGlobalFloat(outlineScaleMaxId, 2.0F * outlineScaleMax / characterCamera->FieldOfView());
}

void FogController::Update() {
  Shader::SetGlobalColor("_FogColor", engine::GammaToLinear(color));
  // Switching fog off replaces the parameters with a fixed set in the same order, minimum and
  // maximum height and then minimum and maximum distance. Something must be written, because a
  // global keeps its last value.
  Shader::SetGlobalVector("_FogParameters", enableFog ? engine::Vector4(minHeight, maxHeight, minDistance, maxDistance)
                                                      : engine::Vector4(-201, -200, 6000, 6001));
}

void PainterEffect::Update() { Shader::SetGlobalTexture("ShadingTexture", painterEffectTexture.Get()); }

}  // namespace Chara::Lighting
