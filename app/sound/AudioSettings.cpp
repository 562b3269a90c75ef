/*
 * Registers the AudioSettings type with the engine; its fields are described in the header.
 */
#include "app/sound/AudioSettings.h"

#include "engine/detail/SceneObjectImpl.h"

namespace BaseSystem::Audio {

ENGINE_REGISTER_TYPE(AudioSettings);

}  // namespace BaseSystem::Audio
