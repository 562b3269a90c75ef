#pragma once
// Fires a passive skill with an action script once the actor's burst charge is over: its burst
// script finished, every burst charge was played while it is in burst, or a battle start or a
// continue found it already in burst (then at the next turn that is not instant). Once enabled
// it listens for as long as its actor exists, and leaves every event when the actor is gone.
#include <cstdint>
#include <functional>

#include "battle/actors/ActorEvents.h"
#include "battle/skill/ActorSkillEffectTrigger.h"
#include "battle/skill/ActorSkillInvokeTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/ITurnManager.h"
#include "engine/Event.h"

namespace Battle::Skill::Triggers {

class OnBurstChargeEnd : public ActorSkillInvokeTrigger {
 public:
  ~OnBurstChargeEnd() override;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value) override;
  uint64_t AddOnEvent(std::function<void()> listener) override { return onEvent_.Add(std::move(listener)); }
  void RemoveOnEvent(uint64_t handle) { onEvent_.Remove(handle); }
  // No enabled test and no chance roll.
  void SendEvent();

  void OnFinishScript(ActionHeader* actionHeader);
  void OnFinishedAllBurstCharge();
  void OnRoundStart(int round);
  void OnFinishedContinue();
  void AddPassiveSkillAction(int32_t turnCount, bool instant);

 private:
  bool IsBurst() const;
  // True while the actor exists; otherwise leaves everything.
  bool Live();
  void Leave();
  void WaitNextTurn();

  bool enabled_ = false;
  engine::Event<> onEvent_;
  TriggerLife life_;
  EventLink<ActorEvents::ActionHeaderEvent> finishScript_;
  EventLink<engine::Event<>> allBurstCharge_;
  EventLink<engine::Event<int>> roundStart_;
  EventLink<engine::Event<>> continued_;
  EventLink<TurnEvent> nextTurn_;
};

}  // namespace Battle::Skill::Triggers
