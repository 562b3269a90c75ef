#pragma once
// An actor's turn planner: appends the actor's actions for the coming turn. Planners that fill
// their plan over several calls keep a buffer that is frozen once the turn's plan is complete.
#include <array>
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
  ActorTurnAction() { SetAnswers(kAnyTrigger); }
  ~ActorTurnAction() override {
    SetAnswers(0);
    SetSkipAction(false);
  }

  // The planner component of the actor, or null.
  static ActorTurnAction* Of(Actor* actor);
  // Whether any planner in being may do something when asked for `trigger`'s skill action:
  // while none may, a phase that asks every enemy for it has nothing to ask.
  static bool AnyMayAnswer(SkillActionData::TriggerType trigger) {
    const auto at = static_cast<uint32_t>(trigger);
    return at >= kTriggers || answering_[at] > 0;
  }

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
  void SetSkipAction(bool skip) {
    if (skip == skipAction_) return;
    skipAction_ = skip;
    skipping_ += skip ? 1 : -1;
  }
  // Whether any planner in being has its skip set: while none has, clearing the enemies' skips at
  // each turn's end has nothing to clear.
  static bool AnySkipping() { return skipping_ > 0; }

 protected:
  bool IsPlanFrozen() const { return planFrozen_; }
  // The triggers whose question this planner may act on, a bit each by value; a kind that says
  // nothing may act on any.
  static constexpr uint32_t kTriggers = 8;
  static constexpr uint32_t kAnyTrigger = (1u << kTriggers) - 1;
  void SetAnswers(uint32_t triggers) {
    for (uint32_t at = 0; at < kTriggers; ++at)
      answering_[at] += static_cast<int32_t>((triggers >> at) & 1u) - static_cast<int32_t>((answers_ >> at) & 1u);
    answers_ = triggers;
  }

 private:
  uint32_t answers_ = 0;
  // The planners in being that may act on each trigger.
  static inline std::array<int32_t, kTriggers> answering_{};
  // The planners in being whose skip is set.
  static inline int32_t skipping_ = 0;
  std::weak_ptr<TurnSequence> current_;
  bool planFrozen_ = false;
  TurnActionList currentTurnActions_;
  TurnActionList* result_ = nullptr;
  ListenerEvent<> onBeginTurnAction_;
  bool skipAction_ = false;
};

}  // namespace Battle
