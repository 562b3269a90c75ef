#include "chara/lighting/ColorMultiplyParameter.h"

#include "engine/SceneObject.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(ColorMultiplyParameter);

void ColorMultiplyParameter::SetColor(const engine::Color& value) { color = value; }

}  // namespace Chara::Lighting
