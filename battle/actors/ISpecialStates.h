#pragma once
// The special-state components of an actor as the actor and its status set them up again;
// both re-register their hooks on every set-up, so they take the old ones off first.
#include "data/battle/ActorData.h"

namespace Battle {

class Actor;

class ISpecialCharger {
 public:
  virtual ~ISpecialCharger() = default;
  virtual void Initialize(Actor* actor, bool useEndTurnHook) = 0;
};

class ISpecialAction {
 public:
  virtual ~ISpecialAction() = default;
  virtual void Initialize(const ActorData& data) = 0;
};

}  // namespace Battle
