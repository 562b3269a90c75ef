/*
 * Registers the escape state's type with the engine during static initialisation.
 */
#include "battle/actors/ActorStateEscape.h"

#include "engine/TypeRegistry.h"

namespace {
const engine::TypeRegistration<Battle::ActorStateEscape> stateType;
}  // namespace
