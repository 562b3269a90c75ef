#pragma once
// A request that makes one actor play something; the sender is the owner's identity, so the
// workers keep one actor's commands in order and drop its duplicates.
#include "battle/flow/Command.h"
#include "engine/Object.h"

namespace Battle {

class Actor;

class ActorCommand : public Command {
 public:
  explicit ActorCommand(Actor* owner);

  Actor* owner() const;
  void SetOwner(Actor* owner);

 private:
  engine::Ref<Actor> owner_;
};

}  // namespace Battle
