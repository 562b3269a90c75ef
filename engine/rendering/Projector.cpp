/*
 * Registers the Projector type; its settings are handled inline.
 */
#include "engine/rendering/Projector.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Projector);

}  // namespace engine
