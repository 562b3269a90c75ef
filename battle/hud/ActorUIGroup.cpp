/*
 * Registers the three actor group types with the engine.
 */
#include "battle/hud/ActorUIGroup.h"

namespace Battle::Hud {

ENGINE_REGISTER_TYPE(ActorUIGroup);
ENGINE_REGISTER_TYPE(PlayerUIGroup);
ENGINE_REGISTER_TYPE(EnemyUIGroup);

}  // namespace Battle::Hud
