#pragma once
// An actor's turn planner: appends the actor's actions for the coming turn. Planners that fill
// their plan over several calls keep a buffer that is frozen once the turn's plan is complete.
#include <cstdint>
#include <functional>
#include <memory>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/ListenerEvent.h"
#include "data/battle/SkillData.h"
#include "battle/turn/TurnAction.h"

namespace Battle {

class TurnSequence;

class ActorTurnAction : public ActorBehaviour {
 public:
  // The planner component of the actor, or null.
  static ActorTurnAction* Of(Actor* actor);

  virtual void GetTurnActions(TurnActionList& list) = 0;
  virtual void GetBurstChargeAction(Actor* target, TurnActionList& list);
  virtual void ReserveSkill(int32_t skillType, bool on);
  virtual void ReserveLinkSupport(int32_t index, bool on);
  virtual std::shared_ptr<TurnAction> CreateSkillAction(int32_t skillIndex);
  virtual std::shared_ptr<TurnAction> GetSkillAction(SkillActionData::TriggerType trigger);

  // --- the plan buffer ----------------------------------------------------------------------
  void BeginTurnAction(TurnActionList& list);
  void EndTurnAction();
  void Clear();
  void AddTurnAction(std::shared_ptr<TurnAction> action);
  void AddTurnActions(const TurnActionList& actions);
  // Draws one enabled skill that satisfies the predicate (every one when it is empty), weighted.
  void AddSkillAction(const std::function<bool(const SkillData&)>& predicate);
  const TurnActionList& currentTurnActions() const { return currentTurnActions_; }

  ListenerEvent<>& onBeginTurnAction() { return onBeginTurnAction_; }
  bool skipAction() const { return skipAction_; }
  void SetSkipAction(bool skip) { skipAction_ = skip; }

 protected:
  bool IsPlanFrozen() const { return planFrozen_; }

 private:
  std::weak_ptr<TurnSequence> current_;
  bool planFrozen_ = false;
  TurnActionList currentTurnActions_;
  TurnActionList* result_ = nullptr;
  ListenerEvent<> onBeginTurnAction_;
  bool skipAction_ = false;
};

}  // namespace Battle
