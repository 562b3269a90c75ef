#include "battle/flow/StringStateMachine.h"

namespace Battle {

StringStateMachine::BehaviourMap StringStateMachine::Behaviours() {
  BehaviourMap map;
  for (const auto& entry : stateBehaviours) map.emplace(entry.State(), entry.Behaviour());
  return map;
}

namespace {
const engine::TypeRegistration<StringStateMachine> machineType;
const engine::TypeRegistration<StringStateBehaviour> behaviourType;
}  // namespace

}  // namespace Battle
