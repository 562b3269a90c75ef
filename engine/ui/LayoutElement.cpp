/*
 * Registers the LayoutElement type with the engine's type system.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(LayoutElement);

}  // namespace engine
