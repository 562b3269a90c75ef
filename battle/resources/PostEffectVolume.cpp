/*
 * Registers the screen-effect component's type with the engine and adds no behaviour.
 */
#include "battle/resources/PostEffectVolume.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(PostEffectVolume);

}  // namespace Battle
