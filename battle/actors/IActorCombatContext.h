#pragma once
// What the damage maths need of the battle around the actors: the enemies' special weakness
// from the round's enemy list and the master data, and whether a character's burst runs.
#include <cstdint>

#include "app/ServiceSlot.h"

namespace Battle {

class Actor;

class IActorCombatContext {
 public:
  virtual ~IActorCombatContext() = default;
  // The weapon form an enemy takes damage in, or -1 when it has no special weakness.
  virtual int32_t SpecialWeakness(Actor& enemy) = 0;
  // Whether the character's burst gauge is bursting.
  virtual bool IsBurst(Actor& character) = 0;

  static IActorCombatContext* Get() { return app::ServiceSlot<IActorCombatContext>::Get(); }
};

}  // namespace Battle
