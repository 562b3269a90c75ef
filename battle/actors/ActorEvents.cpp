/*
 * Registers ActorEvents with the engine's type registry during static initialisation.
 */
#include "battle/actors/ActorEvents.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"

namespace {
const engine::TypeRegistration<Battle::ActorEvents> eventsType;
}  // namespace
