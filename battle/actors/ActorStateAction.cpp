/*
 * Listens for the end of the action script while the state is active, then asks for the idle
 * state. Entry adds the listener and exit removes it; both do nothing without an actor or its
 * events.
 */
#include "battle/actors/ActorStateAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateAction::OnStateEnter() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  scriptEnd_.Add(*e, this, &ActorStateAction::OnFinishScript);
}

void ActorStateAction::OnStateExit() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  scriptEnd_.Remove(*e, this, &ActorStateAction::OnFinishScript);
}

void ActorStateAction::OnFinishScript(ActionHeader* /*header*/) { SetNeutralState(); }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateAction> stateType;
}  // namespace
