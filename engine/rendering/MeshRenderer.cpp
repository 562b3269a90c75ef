/*
 * Registers the MeshRenderer type; its behaviour comes from Renderer.
 */
#include "engine/rendering/MeshRenderer.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(MeshRenderer);

}  // namespace engine
