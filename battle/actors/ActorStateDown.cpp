/*
 * Adds up battle time while the actor is down and returns it to neutral at 5 seconds.
 */
#include "battle/actors/ActorStateDown.h"

#include "battle/flow/BattleTime.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateDown::OnStateUpdate() {
  elapsedTime += BattleTime::deltaTime();
  if (elapsedTime >= DOWN_TIME) SetNeutralState();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateDown> stateType;
}  // namespace
