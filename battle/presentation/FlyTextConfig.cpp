/*
 * Registers the FlyTextConfig asset type with the engine's type registry.
 */
#include "battle/presentation/FlyTextConfig.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace Battle::Effect {

ENGINE_REGISTER_TYPE(FlyTextConfig);

}  // namespace Battle::Effect
