#include "chara/lighting/VividColorMultiplyParameter.h"

#include "engine/SceneObject.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(VividColorMultiplyParameter);

void VividColorMultiplyParameter::SetColor(const engine::Color& value) { color = value; }

}  // namespace Chara::Lighting
