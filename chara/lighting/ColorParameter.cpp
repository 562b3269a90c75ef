/*
 * Both components resolve their property id in Start and push by it in Update, so a name changed
 * after Start has no effect.
 */
#include "chara/lighting/ColorParameter.h"

#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(ColorParameter);
ENGINE_REGISTER_TYPE(ColorSourceParameter);

void ColorParameter::Start() { colorPropertyId = engine::Shader::PropertyToID(shaderParameter); }

void ColorParameter::Update() { engine::Shader::SetGlobalColor(colorPropertyId, color * intensity); }

void ColorSourceParameter::Start() {
  // The source is chosen once here; a colour source or light added to the object later is not
  // picked up.
  colorSource.emplace(GetSceneObject());
  shaderPropertyId = engine::Shader::PropertyToID(shaderParameter);
}

void ColorSourceParameter::Update() {
  if (!colorSource) return;
  engine::Shader::SetGlobalColor(shaderPropertyId, colorSource->GetColor() * colorSource->GetIntensity());
}

}  // namespace Chara::Lighting
