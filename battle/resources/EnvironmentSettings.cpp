/*
 * Pushes a map's stored lighting values into the running engine: fog into the render settings,
 * colours into global shader values, and the rest onto lights found in the scene. The setups do
 * not depend on one another, but those that look for lights must run once the lights exist, as a
 * light not found is skipped silently.
 */
#include "battle/resources/EnvironmentSettings.h"

#include <string_view>

#include "battle/flow/OptionUtility.h"
#include "battle/presentation/ShadowModeManager.h"
#include "battle/resources/PostEffectVolume.h"
#include "chara/lighting/ColorMultiplyParameter.h"
#include "chara/lighting/VividColorMultiplyParameter.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Light.h"
#include "foundation/rendering/ShaderDefines.h"

namespace Battle {
namespace {

// Returns the first T whose scene object has exactly this name, or null.
template <class T>
T* FindNamed(std::string_view name) {
  for (T* found : engine::FindObjectsOfType<T>())
    if (found->GetSceneObject()->Name() == name) return found;
  return nullptr;
}

}  // namespace

void EnvironmentSettings::FogSetup() const {
  engine::RenderSettings::SetFog(_fogInfo.fog);
  engine::RenderSettings::SetFogColor(_fogInfo.fogColor);
  engine::RenderSettings::SetFogMode(_fogInfo.fogMode);
  engine::RenderSettings::SetFogDensity(_fogInfo.fogDensity);
}

void EnvironmentSettings::ShaderSetup() const {
  using foundation::ShaderDefines;
  ShaderDefines::SetGlobalColor(ShaderDefines::ColorID::_BaseCol, _shaderInfo._BaseCol);
  ShaderDefines::SetGlobalColor(ShaderDefines::ColorID::_HiLightCol, _shaderInfo._HiLightCol);
  ShaderDefines::SetGlobalFloat(ShaderDefines::FloatID::_HiLightPower, _shaderInfo._HiLightPower);
  ShaderDefines::SetGlobalFloat(ShaderDefines::FloatID::_RimPower, _shaderInfo._RimPower);
  ShaderDefines::SetGlobalColor(ShaderDefines::ColorID::_IndirectCol, _shaderInfo._IndirectCol);
  ShaderDefines::SetGlobalFloat(ShaderDefines::FloatID::_IndirectPower, _shaderInfo._IndirectPower);
}

void EnvironmentSettings::ZVShaderSetup() const {
  using Chara::Lighting::ColorMultiplyParameter;
  using Chara::Lighting::VividColorMultiplyParameter;
  if (auto* key = FindNamed<VividColorMultiplyParameter>("Key Light")) {
    key->GetTransform()->SetLocalEulerAngles(_zvShaderInfo._KeyLightEularAngles);
    key->SetColor(_zvShaderInfo._KeyLightColor);
    key->SetIntensity(_zvShaderInfo._KeyLightIntensity);
  }
  // The settings hold no angles for the specular light, so its direction is left as the scene has
  // it.
  if (auto* specular = FindNamed<VividColorMultiplyParameter>("Specular Light")) {
    specular->SetColor(_zvShaderInfo._SpecularLightColor);
    specular->SetIntensity(_zvShaderInfo._SpecularLightIntensity);
  }
  // The rim light is sought by a different component type from the other two.
  if (auto* rim = FindNamed<ColorMultiplyParameter>("Rim Light")) {
    rim->GetTransform()->SetLocalEulerAngles(_zvShaderInfo._RimLightEularAngles);
    rim->SetColor(_zvShaderInfo._RimLightColor);
    rim->SetIntensity(_zvShaderInfo._RimLightIntensity);
  }
}

// Takes the first light found, whatever its name. Without one, the shadow mode is not applied
// again either.
void EnvironmentSettings::ShadowSetup() const {
  engine::Light* light = engine::FindObjectOfType<engine::Light>();
  if (!light) return;
  light->GetTransform()->SetLocalEulerAngles(_shadowInfo._DirectionalLightEularAngles);
  light->SetShadowStrength(_shadowInfo._DirectionalLightStrength);
  // The shadow option takes the lights' types as they now stand.
  if (ShadowModeManager* shadows = ShadowModeManager::Instance()) shadows->SetCurrentMode(shadows->mode());
}

void EnvironmentSettings::PostEffectSetup(engine::Object* profile) {
  // The option is read at the time of the call, so a later change shows only after another call.
  // When effects are off, null also clears a profile given earlier.
  engine::Object* used = OptionUtility::activeScreenEffect() ? profile : nullptr;
  for (PostEffectVolume* volume : engine::FindObjectsOfType<PostEffectVolume>(true)) volume->profile = used;
}

}  // namespace Battle
