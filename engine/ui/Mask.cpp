/*
 * Registers the Mask and RectMask2D types with the engine's type system.
 */
#include "engine/ui/Mask.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

ENGINE_REGISTER_TYPE(Mask);
ENGINE_REGISTER_TYPE(RectMask2D);

}  // namespace engine
