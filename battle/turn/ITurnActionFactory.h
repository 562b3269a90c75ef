#pragma once
// The concrete turn action kinds the turn engine creates itself: the per-character blocks, the
// poison step and the actions the character planner turns reservations into. Installed by the
// turn action kinds; without it the engine plans nothing of these kinds.
#include <cstdint>
#include <memory>
#include <string>

#include "app/ServiceSlot.h"
#include "battle/actors/StatusAilments.h"
#include "battle/turn/ITurnManager.h"
#include "battle/turn/TurnAction.h"
#include "battle/turn/TurnSequence.h"

namespace Battle {

class ITurnActionFactory {
 public:
  virtual ~ITurnActionFactory() = default;
  // One character's phase-7 actions, sorted, played back to back; the block raises the given
  // action-changed listeners (as they are now) for its inner actions itself.
  virtual std::shared_ptr<TurnAction> MakeActionBlock(TurnActionList actions, const TurnActionEvent& onActionChanged) = 0;
  // The poison damage step of a turn, owned by the first poisoned actor.
  virtual std::shared_ptr<TurnAction> MakePoisonDamageAction(Actor* actor) = 0;
  // The display of an actor that cannot act, in the phase of the action it replaces.
  virtual std::shared_ptr<TurnAction> MakeActionImpossibilityAction(Actor* actor, StatusAilments ailment,
                                                                    TurnActionOrder order) = 0;
  virtual std::shared_ptr<TurnAction> MakeSingleAttackAction(Actor* actor, Actor* target) = 0;
  // Reads the burst turn count of the actor's gauge.
  virtual std::shared_ptr<TurnAction> MakeBurstSkillAction(Actor* actor) = 0;
  virtual std::shared_ptr<TurnAction> MakeAbilityAction(Actor* actor, int32_t slot) = 0;
  virtual std::shared_ptr<TurnAction> MakeLinkSupportAction(Actor* actor, std::string ownerName, int32_t index) = 0;
  // The special-state actions of the actors' special states; null for a kind it does not make.
  virtual std::shared_ptr<TurnAction> MakeSpecialTurnAction(const SpecialTurnAction& action) = 0;
  // Whether the action is a long down (with one queued, every actor counts as idle).
  virtual bool IsLongDownAction(const TurnAction& action) const = 0;

  static ITurnActionFactory* Get() { return app::ServiceSlot<ITurnActionFactory>::Get(); }
};

}  // namespace Battle
