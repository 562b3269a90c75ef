/*
 * Registers the Light type, whose accessors are inline in its header.
 */
#include "engine/rendering/Light.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(Light);

}  // namespace engine
