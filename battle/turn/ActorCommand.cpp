/*
 * Builds a command in the Idle state, sent under its owner's instance ID, or 0 without one.
 */
#include "battle/turn/ActorCommand.h"

#include "battle/actors/Actor.h"

namespace Battle {

ActorCommand::ActorCommand(Actor* owner) : owner_(owner) {
  SetStatus(CommandStatus::Idle);
  SetSender(owner ? owner->GetInstanceID() : 0);
}

Actor* ActorCommand::owner() const { return owner_.Get(); }

void ActorCommand::SetOwner(Actor* owner) { owner_ = owner; }

}  // namespace Battle
