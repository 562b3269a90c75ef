#include "battle/actors/ActorStateAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateAction::OnStateEnter() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  e->onFinishScript().Add(this, &ActorStateAction::OnFinishScript);
  e->onCancelScript().Add(this, &ActorStateAction::OnFinishScript);
}

void ActorStateAction::OnStateExit() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  e->onFinishScript().Remove(this, &ActorStateAction::OnFinishScript);
  e->onCancelScript().Remove(this, &ActorStateAction::OnFinishScript);
}

void ActorStateAction::OnFinishScript(ActionHeader* /*header*/) { SetNeutralState(); }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateAction> stateType;
}  // namespace
