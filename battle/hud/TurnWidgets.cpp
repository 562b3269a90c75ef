/*
 * Registers the turn and wave counter widget with the engine.
 */
#include "battle/hud/TurnWidgets.h"

#include "engine/SceneObject.h"

namespace Battle::Hud {

ENGINE_REGISTER_TYPE(TurnCountUI);

}  // namespace Battle::Hud
