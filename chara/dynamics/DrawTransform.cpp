/*
 * Registers the DrawTransform component type with the engine and adds no logic.
 */
#include "chara/dynamics/DrawTransform.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(DrawTransform);

}  // namespace Corvel
