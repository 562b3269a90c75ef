/*
 * Queues a DeadCommand for the actor on entry and does nothing after that. Without a
 * PerformanceManager no command is made, and this state takes no other step.
 */
#include "battle/actors/ActorStateDeadWait.h"

#include <memory>

#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"
#include "engine/TypeRegistry.h"
#include "platform/PooledAllocator.h"

namespace Battle {

void ActorStateDeadWait::OnStateEnter() {
  if (PerformanceManager* queue = PerformanceManager::Get()) queue->AddCommand(platform::MakePooled<DeadCommand>(actor()), true);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateDeadWait> stateType;
}  // namespace
