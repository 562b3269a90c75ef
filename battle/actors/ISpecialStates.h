#pragma once
// The special-state components of an actor as the actor and its status set them up again;
// both re-register their hooks on every set-up, so they take the old ones off first.
#include "data/battle/ActorData.h"
#include "foundation/utility/CountedInBeing.h"

namespace Battle {

class Actor;

// Each counts its implementers in being, here in the base so that none goes uncounted: most
// actors have neither, and without one in being no look-up can find one.
class ISpecialCharger : public foundation::CountedInBeing<ISpecialCharger> {
 public:
  ISpecialCharger(const ISpecialCharger&) = delete;
  ISpecialCharger& operator=(const ISpecialCharger&) = delete;
  virtual ~ISpecialCharger() = default;
  virtual void Initialize(Actor* actor, bool useEndTurnHook) = 0;

 protected:
  ISpecialCharger() = default;
};

class ISpecialAction : public foundation::CountedInBeing<ISpecialAction> {
 public:
  ISpecialAction(const ISpecialAction&) = delete;
  ISpecialAction& operator=(const ISpecialAction&) = delete;
  virtual ~ISpecialAction() = default;
  virtual void Initialize(const ActorData& data) = 0;

 protected:
  ISpecialAction() = default;
};

}  // namespace Battle
