#include "battle/flow/RoundStateMachine.h"

#include "engine/TypeRegistry.h"

namespace {
const engine::TypeRegistration<Battle::RoundStateMachine> machineType;
}  // namespace
