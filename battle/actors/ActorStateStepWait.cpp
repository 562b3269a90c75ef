/*
 * Listens for the end of the step from entry to exit and goes neutral when it is told. Add and
 * Remove must name the same object and method for the listener to come off.
 */
#include "battle/actors/ActorStateStepWait.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateStepWait::OnStateEnter() {
  if (Actor* a = actor())
    if (ActorEvents* e = a->events()) e->onStepFinish().Add(this, &ActorStateStepWait::OnStepFinish);
}

void ActorStateStepWait::OnStateExit() {
  if (Actor* a = actor())
    if (ActorEvents* e = a->events()) e->onStepFinish().Remove(this, &ActorStateStepWait::OnStepFinish);
}

void ActorStateStepWait::OnStepFinish() { SetNeutralState(); }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateStepWait> stateType;
}  // namespace
