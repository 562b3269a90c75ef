#pragma once
// One turn: walks the phases in order, keeps its actions sorted and plays them one at a time,
// serving the presentation queue first. A routine awaits it; each poll is one frame step.
#include <functional>
#include <memory>
#include <vector>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/SpareActionList.h"
#include "battle/turn/TurnAction.h"
#include "battle/turn/TurnActionComparer.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/Event.h"
#include "engine/ParkedWait.h"
#include "engine/Routine.h"

namespace Battle {

class Actor;

using TurnOrderEvent = ListenerEvent<TurnActionOrder>;
using TurnActionEvent = ListenerEvent<TurnAction*>;
using TurnActionListEvent = ListenerEvent<const TurnActionList&>;

class TurnSequence : public engine::CustomYieldInstruction {
 public:
  TurnSequence();
  ~TurnSequence() override;
  TurnSequence(const TurnSequence&) = delete;
  TurnSequence& operator=(const TurnSequence&) = delete;

  // --- phase --------------------------------------------------------------------------------
  TurnActionOrder order() const { return order_; }
  // A new value is stored and raised; the same value does nothing.
  void SetOrder(TurnActionOrder order);
  void Ready() { SetOrder(TurnActionOrder::EnemyBeforeAction); }
  // Only in BeginTurn.
  void Start();

  // --- frame step ---------------------------------------------------------------------------
  // True while the awaiting routine must keep waiting.
  bool Process();
  bool KeepWaiting() override { return Process(); }

  // --- actions ------------------------------------------------------------------------------
  void AddAction(std::shared_ptr<TurnAction> action, bool sort, bool force);
  void AddActions(const TurnActionList& actions);
  // The same, taking the actions it keeps out of `actions`; those it refuses stay there.
  void AddActions(TurnActionList&& actions);
  void Clear() { actions_->clear(); }
  void ReadyInstant();
  void MakeBlock();
  void RemoveActorActions(const Actor* actor);
  template <class T>
  std::shared_ptr<T> GetAction() const {
    for (auto& a : *actions_)
      if (auto t = std::dynamic_pointer_cast<T>(a)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<std::shared_ptr<T>> GetActions() const {
    std::vector<std::shared_ptr<T>> found;
    for (auto& a : *actions_)
      if (auto t = std::dynamic_pointer_cast<T>(a)) found.push_back(std::move(t));
    return found;
  }
  template <class T>
  void RemoveActions() {
    RemoveWhere([](const TurnAction& a) { return dynamic_cast<const T*>(&a) != nullptr; });
  }
  bool HasAction(const std::function<bool(const TurnAction&)>& predicate) const;

  TurnAction* current() const { return current_.get(); }
  const TurnActionList& actions() const { return *actions_; }
  // The actor of the second queued action.
  Actor* nextActor() const;
  bool instant() const { return instant_; }
  void SetInstant(bool instant) { instant_ = instant; }

  // --- notifications ------------------------------------------------------------------------
  TurnOrderEvent& onOrderChanged() { return onOrderChanged_; }
  TurnActionEvent& onActionChanged() { return onActionChanged_; }
  TurnActionListEvent& onActionSorted() { return onActionSorted_; }

 private:
  // The steps past the playing action, out of line so that the frames an action plays through
  // stay short: retiring the one that just ended, or starting the next.
  [[gnu::noinline]] bool Retire();
  [[gnu::noinline]] bool Advance();
  // Climbs the phases up to the first action's; true when there is one to play (the front).
  // Called only once the frame has found the presentation queue idle: the first phase's raise
  // goes without asking it. In line in Advance, its only caller: a step to the next action makes
  // one call, not two.
  [[gnu::always_inline]] bool NextAction();
  void Sort();
  void Remove(const TurnAction* action);
  void RemoveWhere(const std::function<bool(const TurnAction&)>& predicate);
  bool IsTargetAction();
  void SetAllAttack();
  void LeaveRoundEnd();

  TurnOrderEvent onOrderChanged_;
  TurnActionEvent onActionChanged_;
  TurnActionListEvent onActionSorted_;
  bool instant_ = false;
  TurnActionOrder order_ = kTurnActionOrderNone;
  // Its room passes to a later turn's sequence.
  SpareActionList<TurnSequence> actions_;
  std::shared_ptr<TurnAction> current_;
  // The playing action once it has left the list ahead of its end, until anything is added.
  const TurnAction* unlisted_ = nullptr;
  TurnActionComparer comparer_;
  // The round-end subscription of Start; left when the turn ends.
  engine::Ref<engine::Object> roundEndOwner_;
  engine::Event<int>::Token roundEndToken_ = 0;
  // The awaiting routine's wait while the turn waits for its start: only a new phase can end it.
  engine::ParkedWait parked_;
};

}  // namespace Battle
