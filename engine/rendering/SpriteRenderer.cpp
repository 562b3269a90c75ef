/*
 * Registers the sprite renderer's type with the engine; its behaviour is inline.
 */
#include "engine/rendering/SpriteRenderer.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteRenderer);

}  // namespace engine
