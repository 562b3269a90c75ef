#include "battle/presentation/PersonVoiceSettings.h"

#include "engine/SceneObject.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(PersonVoiceSettings);

}  // namespace Battle::Presentation
