#include "battle/actors/ActorStateAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorStateAction::OnStateEnter() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  ++entries_;
  finishTicket_ = e->onFinishScript().AddOnce(this, &ActorStateAction::OnFinishScript);
  cancelTicket_ = e->onCancelScript().AddOnce(this, &ActorStateAction::OnFinishScript);
}

void ActorStateAction::OnStateExit() {
  Actor* a = actor();
  ActorEvents* e = a ? a->events() : nullptr;
  if (!e) return;
  if (entries_ == 1) {
    e->onFinishScript().Remove(finishTicket_);
    e->onCancelScript().Remove(cancelTicket_);
  } else {
    e->onFinishScript().Remove(this, &ActorStateAction::OnFinishScript);
    e->onCancelScript().Remove(this, &ActorStateAction::OnFinishScript);
  }
  entries_ = 0;
}

void ActorStateAction::OnFinishScript(ActionHeader* /*header*/) { SetNeutralState(); }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateAction> stateType;
}  // namespace
