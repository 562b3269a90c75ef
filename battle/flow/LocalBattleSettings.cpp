/*
 * Registers the LocalBattleSettings type with the engine and does nothing else.
 */
#include "battle/flow/LocalBattleSettings.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(LocalBattleSettings);

}  // namespace Battle
