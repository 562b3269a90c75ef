#include "battle/actors/ActorStateDeadWait.h"

#include <memory>

#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateDeadWait::OnStateEnter() {
  if (PerformanceManager* queue = PerformanceManager::Get()) queue->AddCommand(std::make_shared<DeadCommand>(actor()), true);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateDeadWait> stateType;
}  // namespace
