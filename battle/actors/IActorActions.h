#pragma once
// The actor's action player, installed by the presentation: it puts the actor into its action
// state, plays the action script and reports its end as the actor's `onFinishScript` (or
// `onCancelScript` when the script is cut or cannot start).
#include <cstdint>

#include "app/ServiceSlot.h"

namespace Battle {

class Actor;

class IActorActions {
 public:
  virtual ~IActorActions() = default;
  virtual void Attack(Actor& actor) = 0;
  // `allBurstChargeSkill` plays the actor's all-burst charge script in place of the skill's.
  virtual void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) = 0;
  virtual void LinkSupport(Actor& actor, int32_t index, bool force) = 0;
  virtual void PassiveSkill(Actor& actor, int32_t index, bool noDirection) = 0;

  static IActorActions* Get() { return app::ServiceSlot<IActorActions>::Get(); }
};

}  // namespace Battle
