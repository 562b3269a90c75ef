/*
 * Registers the MeshFilter type; its accessors are inline in the class.
 */
#include "engine/rendering/MeshFilter.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshFilter);

}  // namespace engine
