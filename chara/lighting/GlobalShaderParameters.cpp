/*
 * Three components that push global shader values every frame: the object's reversed forward
 * direction, its position, and lists of named values. Globals are shared by all shaders, so if two
 * components write one name, the later write stands.
 */
#include "chara/lighting/GlobalShaderParameters.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(GlobalShaderDirectionParameter);
ENGINE_REGISTER_TYPE(GlobalShaderPositionParameter);
ENGINE_REGISTER_TYPE(GlobalShaderParameters);

using engine::Shader;

void GlobalShaderDirectionParameter::Start() { directionProperty = Shader::PropertyToID(parameterName); }

void GlobalShaderDirectionParameter::Update() {
  const engine::Vector3 forward = GetTransform()->Forward();
  // Reversed to point back against the object's facing: forward (0, 0, 1) is pushed as (0, 0, -1,
  // 0). The w of 0 marks a direction in the usual convention.
  Shader::SetGlobalVector(directionProperty, engine::Vector4(-forward.x, -forward.y, -forward.z, 0));
}

void GlobalShaderPositionParameter::Update() {
  const engine::Vector3 position = GetTransform()->Position();
  mPos = engine::Vector4(position.x, position.y, position.z, 0);
  Shader::SetGlobalVector(parameterName, mPos);
}

void GlobalShaderParameters::Update() {
  // Each group is optional, and an absent one is skipped, which leaves its globals at their last
  // values instead of clearing them.
  if (brdfSpecularLookup) Shader::SetGlobalTexture(brdfSpecularLookup->name, brdfSpecularLookup->texture.Get());
  // Flags are pushed as the integers 1 and 0.
  if (boolParameters)
    for (const auto& entry : *boolParameters) Shader::SetGlobalInt(entry.name, entry.value ? 1 : 0);
  if (floatParameters)
    for (const auto& entry : *floatParameters) Shader::SetGlobalFloat(entry.name, entry.value);
  if (colorParameters)
    for (const auto& entry : *colorParameters) Shader::SetGlobalColor(entry.name, entry.color);
  if (vectorParameters)
    for (const auto& entry : *vectorParameters) Shader::SetGlobalVector(entry.name, entry.value);
  if (textureParameters)
    for (const auto& entry : *textureParameters) Shader::SetGlobalTexture(entry.name, entry.texture.Get());
}

}  // namespace Chara::Lighting
