/*
 * Start turns the property name into an id once, and Update pushes the colour by that id each
 * frame.
 */
#include "chara/lighting/ColorMultiplyParameter.h"

#include "engine/SceneObject.h"
#include "engine/math/ColorSpace.h"
#include "engine/rendering/Shader.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(ColorMultiplyParameter);

void ColorMultiplyParameter::SetColor(const engine::Color& value) { color = value; }

void ColorMultiplyParameter::Start() { colorPropertyId = engine::Shader::PropertyToID(colorProperty); }

void ColorMultiplyParameter::Update() {
  const engine::Color linear = engine::GammaToLinear(color);
  // Alpha skips the linear conversion but is still scaled: alpha 0.5 at intensity 2 is pushed as
  // 1.
  engine::Shader::SetGlobalVector(colorPropertyId, engine::Vector4(linear.r * intensity, linear.g * intensity,
                                                                   linear.b * intensity, color.a * intensity));
}

}  // namespace Chara::Lighting
