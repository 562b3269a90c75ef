#pragma once
// The turn action kinds the enemy planner makes: its skill actions (placeholders included), the
// wait-and-see display and the turn of a monster lying in long down. Installed by the turn
// action kinds; without it an enemy plans nothing of these kinds.
#include <cstdint>
#include <memory>

#include "app/ServiceSlot.h"
#include "battle/turn/TurnAction.h"
#include "battle/turn/TurnActionOrder.h"

namespace Battle {

class Actor;

class IEnemyTurnActionFactory {
 public:
  virtual ~IEnemyTurnActionFactory() = default;
  // The actor's active skill at that slot, played in the given phase at the given priority.
  virtual std::shared_ptr<TurnAction> MakeSkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order,
                                                      int32_t priority) = 0;
  virtual std::shared_ptr<TurnAction> MakeWaitAndSeeAction(Actor* actor, TurnActionOrder order) = 0;
  virtual std::shared_ptr<TurnAction> MakeLongDowningAction(Actor* actor, TurnActionOrder order, int32_t priority) = 0;

  static IEnemyTurnActionFactory* Get() { return app::ServiceSlot<IEnemyTurnActionFactory>::Get(); }
};

}  // namespace Battle
