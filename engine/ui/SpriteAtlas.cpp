/*
 * Registers the atlas type with the engine; lookup is inline in the header.
 */
#include "engine/ui/SpriteAtlas.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(SpriteAtlas);

}  // namespace engine
