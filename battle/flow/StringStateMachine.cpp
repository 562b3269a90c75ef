/*
 * Static objects register the string-keyed machine and behaviour types by being constructed.
 */
#include "battle/flow/StringStateMachine.h"

namespace Battle {
namespace {
const engine::TypeRegistration<StringStateMachine> machineType;
const engine::TypeRegistration<StringStateBehaviour> behaviourType;
}  // namespace
}  // namespace Battle
