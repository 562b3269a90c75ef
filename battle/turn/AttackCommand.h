#pragma once
#include "battle/turn/ActorCommand.h"

namespace Battle {

// A normal attack of the owner.
class AttackCommand : public ActorCommand {
 public:
  explicit AttackCommand(Actor* owner) : ActorCommand(owner) {}
  bool Equals(const Command& other) const override;
};

}  // namespace Battle
