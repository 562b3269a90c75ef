#include "battle/turn/TurnSequence.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/actors/SpecialAction.h"
#include "battle/flow/BattleEvents.h"
#include "battle/turn/ActorTurnAction.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/PerformanceManager.h"
#include "battle/turn/SmallStableSort.h"
#include "battle/turn/SpareActionList.h"
#include "battle/turn/SpareActionRooms.h"
#include "battle/turn/StackList.h"

namespace Battle {
namespace {

void SortActions(TurnActionList& actions, const TurnActionComparer& before) { SmallStableSort(actions, before); }

// The attacks taken out of the turn to be grouped.
struct BlockAttacks;

bool RoundEnded() {
  IActorBattleContext* battle = IActorBattleContext::Get();
  return battle && battle->roundState() == RoundState::End;
}

// In line: a phase walk asks it after each phase it raises.
[[gnu::always_inline]] inline bool PresentationBusy() {
  PerformanceManager* queue = PerformanceManager::Get();
  return queue && (queue->current() || queue->NextCommand());
}

TurnActionOrder Next(TurnActionOrder order) { return static_cast<TurnActionOrder>(static_cast<int32_t>(order) + 1); }

bool IsLivingTarget(Actor* t) { return t && t->IsAlive() && !t->IsDeadWait(); }

std::vector<Actor*> LivingTargets(const std::vector<Actor*>& targets) {
  std::vector<Actor*> living;
  living.reserve(targets.size());
  for (Actor* t : targets)
    if (IsLivingTarget(t)) living.push_back(t);
  return living;
}

bool AnyLivingTarget(const std::vector<Actor*>& targets) {
  return std::any_of(targets.begin(), targets.end(), IsLivingTarget);
}

// Takes the first entry out of `list` with its hold, and any later entry of the same action, as
// RemoveEvery would: the rest close up in their order. No count of holds changes for the taken one.
std::shared_ptr<TurnAction> TakeFront(TurnActionList& list) {
  std::shared_ptr<TurnAction> taken = std::move(list.front());
  const TurnAction* action = taken.get();
  auto out = list.begin();
  const auto end = list.end();
  for (auto it = out + 1; it != end; ++it)
    if (it->get() != action) (out++)->swap(*it);
  const auto kept = static_cast<size_t>(out - list.begin());
  while (list.size() > kept) list.pop_back();
  return taken;
}

}  // namespace

TurnSequence::TurnSequence() = default;

TurnSequence::~TurnSequence() { LeaveRoundEnd(); }

void TurnSequence::SetOrder(TurnActionOrder order) {
  if (order == order_) return;
  order_ = order;
  parked_.Wake();
  onOrderChanged_.Invoke(order);
  // A turn that has ended no longer listens for the round's end, so listeners do not pile up.
  if (order_ == TurnActionOrder::EndTurn) LeaveRoundEnd();
}

void TurnSequence::Start() {
  if (order_ != TurnActionOrder::BeginTurn) return;
  SetOrder(TurnActionOrder::BeginTurnAction);
  LeaveRoundEnd();
  if (BattleEvents* events = BattleEvents::Instance()) {
    if (BattleEvents::RoundEvent* roundEnd = BattleEvents::onRoundEnd()) {
      roundEndToken_ = roundEnd->Add([this](int) { Clear(); });
      roundEndOwner_ = events;
    }
  }
}

void TurnSequence::LeaveRoundEnd() {
  if (!roundEndOwner_) return;
  if (BattleEvents::Instance() == roundEndOwner_.Get())
    if (BattleEvents::RoundEvent* roundEnd = BattleEvents::onRoundEnd()) roundEnd->Remove(roundEndToken_);
  roundEndOwner_.Reset();
  roundEndToken_ = 0;
}

bool TurnSequence::Process() {
  if (order_ == TurnActionOrder::BeginTurn) {
    // Only a new phase moves the turn on from here: no need to be asked again until then.
    parked_.Park();
    return true;
  }
  if (order_ == TurnActionOrder::EndTurn) return false;
  if (order_ == TurnActionOrder::EnemyBeforeAction && actions_->empty()) {
    // A round that ended before its first turn began has no turn to wait for.
    SetOrder(RoundEnded() ? TurnActionOrder::EndTurn : TurnActionOrder::BeginTurn);
    return false;
  }
  // Most frames only ask the playing action whether it goes on, or play the presentation queue
  // between two actions.
  if (current_) return current_->Update() || Retire();
  if (PerformanceManager* queue = PerformanceManager::Get(); queue && queue->Process()) return true;
  return Advance();
}

bool TurnSequence::Retire() {
  // It has just said it is done.
  current_->SetIsDone(true);
  // One that left the list already is not looked for again; the removal is in line.
  if (current_.get() != unlisted_) RemoveEvery(*actions_, current_.get());
  unlisted_ = nullptr;
  if (ITurnServices* services = ITurnServices::Get()) services->SetRefreshWhenPlayCutScene();
  current_.reset();
  if (order_ == TurnActionOrder::EnemyBeforeAction) SetOrder(TurnActionOrder::BeginTurn);
  return true;
}

bool TurnSequence::Advance() {
  if (!NextAction()) {
    // A walk that reached the turn's end has closed it already.
    if (order_ != TurnActionOrder::EndTurn) {
      SetOrder(TurnActionOrder::EndTurn);
      actions_->clear();
      onOrderChanged_.Clear();
    }
    return false;
  }
  TurnActionList& list = *actions_;
  TurnAction* next = list.front().get();
  // A presentation queued while the phase climbed plays before the next action starts. The
  // queue is only asked when the phase fell short.
  if (order_ < next->order() && PresentationBusy()) return true;
  Actor* actor = next->actor();
  if (actor && actor->IsEnemy() && next->isDummy()) {
    // Held by current_ until the choice replaces it: the list's own hold passes to it.
    current_ = TakeFront(list);
    TurnAction* placeholder = next;
    unlisted_ = placeholder;
    ActorTurnAction* planner = ActorTurnAction::Of(actor);
    std::shared_ptr<TurnAction> chosen = planner ? planner->GetSkillAction(placeholder->triggerType()) : nullptr;
    if (!chosen) {
      // Stays current; the next step retires it like a finished action. It is out of the list
      // already: a choice that gives no action adds none.
      placeholder->SetIsDone(true);
      return true;
    }
    // The choice becomes current; `chosen` keeps the placeholder to the end of this step.
    current_.swap(chosen);
    unlisted_ = nullptr;
    AddAction(current_, true, false);
    if (!IsTargetAction()) {
      current_->SetIsDone(true);
      Remove(current_.get());
      unlisted_ = current_.get();
      return true;
    }
    actor = current_->actor();
  } else {
    current_ = list.front();
  }
  if (!current_->isBlock()) onActionChanged_.Invoke(current_.get());
  if (current_->allAttack() && current_->aimTargets().empty()) SetAllAttack();
  if (actor) {
    const auto& aim = current_->aimTargets();
    if (!aim.empty())
      actor->SetTarget(aim.front().Get(), true);
    else
      actor->UpdateTarget();
  }
  current_->Start();
  return true;
}

bool TurnSequence::NextAction() {
  // An ended round skips the remaining phases at once, so none of their hooks run. The loop's
  // last answer still holds after it: only SetOrder's listeners can end the round.
  // The walk starts only once the frame step has found the presentation queue idle: only the
  // listeners of a phase it raises can fill it, so the queue is asked after the first raise.
  bool ended = false;
  bool raised = false;
  while (!(ended = RoundEnded())) {
    const TurnActionOrder limit = actions_->empty() ? TurnActionOrder::EndTurn : actions_->front()->order();
    if (order_ >= limit) break;
    if (raised && PresentationBusy()) break;
    // In line: a walk raises a dozen phases a turn.
    [[clang::always_inline]] SetOrder(Next(order_));
    raised = true;
  }
  if (ended) SetOrder(TurnActionOrder::EndTurn);
  if (order_ == TurnActionOrder::EndTurn) {
    actions_->clear();
    onOrderChanged_.Clear();
  }
  return !actions_->empty();
}

void TurnSequence::AddAction(std::shared_ptr<TurnAction> action, bool sort, bool force) {
  if (!action) return;
  if (!force && action->order() < order_) return;
  unlisted_ = nullptr;
  actions_->push_back(std::move(action));
  if (sort) Sort();
}

void TurnSequence::AddActions(const TurnActionList& actions) {
  actions_->reserve(actions_->size() + actions.size());
  for (const auto& a : actions) AddAction(a, false, false);
  Sort();
}

void TurnSequence::AddActions(TurnActionList&& actions) {
  unlisted_ = nullptr;
  actions_->reserve(actions_->size() + actions.size());
  for (auto& a : actions)
    if (a && a->order() >= order_) actions_->push_back(std::move(a));
  Sort();
}

void TurnSequence::Sort() {
  // Most neighbours differ in phase, which the full comparison tests first: that test is made
  // in line, and the out-of-line comparison only breaks a tie in phase.
  SmallStableSort(*actions_, [this](const std::shared_ptr<TurnAction>& x, const std::shared_ptr<TurnAction>& y) {
    return x->order() != y->order() ? x->order() < y->order() : comparer_(x, y);
  });
  // Listeners may add actions; they get a list of their own, made only when there are any.
  if (onActionSorted_.Empty()) return;
  const TurnActionList snapshot = *actions_;
  onActionSorted_.Invoke(snapshot);
}

void TurnSequence::Remove(const TurnAction* action) { RemoveEvery(*actions_, action); }

void TurnSequence::RemoveWhere(const std::function<bool(const TurnAction&)>& predicate) {
  const size_t removed = std::erase_if(*actions_, [&](const std::shared_ptr<TurnAction>& a) { return predicate(*a); });
  if (removed == 0 || onActionSorted_.Empty()) return;
  const TurnActionList snapshot = *actions_;
  onActionSorted_.Invoke(snapshot);
}

void TurnSequence::RemoveActorActions(const Actor* actor) {
  RemoveWhere([actor](const TurnAction& a) { return a.actor() == actor; });
}

bool TurnSequence::HasAction(const std::function<bool(const TurnAction&)>& predicate) const {
  return std::any_of(actions_->begin(), actions_->end(), [&](const auto& a) { return predicate(*a); });
}

Actor* TurnSequence::nextActor() const { return actions_->size() < 2 ? nullptr : (*actions_)[1]->actor(); }

void TurnSequence::ReadyInstant() {
  const size_t removed = std::erase_if(*actions_, [](const std::shared_ptr<TurnAction>& a) { return !a->isInstant(); });
  if (removed == 0) return;
  const TurnActionList snapshot = *actions_;
  onActionSorted_.Invoke(snapshot);
  instant_ = true;
}

void TurnSequence::MakeBlock() {
  ITurnActionFactory* factory = ITurnActionFactory::Get();
  ActorManager* manager = ActorManager::Instance();
  if (!factory || !manager) return;
  // The attacks move out of the turn and the rest close up, in one pass and in their order.
  // Each attack's actor is read here once, not again for every character asked.
  SpareActionList<BlockAttacks> attacks;
  StackList<Actor*, 16> owners;
  TurnActionList& turn = *actions_;
  auto kept = turn.begin();
  for (auto it = turn.begin(); it != turn.end(); ++it) {
    if ((*it)->order() == TurnActionOrder::CharacterAttackAction) {
      if (attacks->empty()) attacks->reserve(turn.size());
      owners.push_back((*it)->actor());
      attacks->push_back(std::move(*it));
    } else {
      if (kept != it) *kept = std::move(*it);
      ++kept;
    }
  }
  if (attacks->empty()) return;
  // What is left behind was moved from: let go from the back in line, without a range erase.
  const auto keep = static_cast<size_t>(kept - turn.begin());
  while (turn.size() > keep) turn.pop_back();
  // The blocks join the turn as they are made, which is sorted once after them. An attack goes
  // to one block only: its owner is cleared as it is taken, and a character is never null.
  size_t left = attacks->size();
  for (Actor* character : manager->Characters()) {
    size_t count = 0;
    for (Actor* owner : owners)
      if (owner == character) ++count;
    if (count == 0) continue;
    // Each block keeps its list: this one is the block's own.
    TurnActionList own = SpareActionRooms::Take();
    own.reserve(count);
    for (size_t i = 0; i < owners.size(); ++i)
      if (owners[i] == character) {
        own.push_back(std::move((*attacks)[i]));
        owners[i] = nullptr;
      }
    // Most characters make one attack: a list of one is in order as it stands.
    if (own.size() > 1) SortActions(own, comparer_);
    if (auto block = factory->MakeActionBlock(std::move(own), onActionChanged_); block && block->order() >= order_) {
      unlisted_ = nullptr;
      turn.push_back(std::move(block));
    }
    left -= count;
    if (left == 0) break;
  }
  Sort();
}

bool TurnSequence::IsTargetAction() {
  ITurnServices* services = ITurnServices::Get();
  Actor* actor = current_ ? current_->actor() : nullptr;
  if (!services || !actor) return true;
  auto targets = services->SkillTargets(actor, current_->skillIndex());
  if (!targets) return true;
  // Only whether one lives is asked: no list of them is made.
  if (AnyLivingTarget(*targets)) return true;
  SpecialAction* special = actor->GetSceneObject()->GetComponent<SpecialAction>();
  if (!special || special->actionRepeatTimes < 2) return false;
  actor->UpdateTarget();
  targets = services->SkillTargets(actor, current_->skillIndex());
  return targets && AnyLivingTarget(*targets);
}

void TurnSequence::SetAllAttack() {
  ITurnServices* services = ITurnServices::Get();
  Actor* actor = current_->actor();
  if (!services || !actor) return;
  auto targets = services->SkillTargets(actor, current_->skillIndex());
  if (!targets) return;
  const std::vector<Actor*> living = LivingTargets(*targets);
  if (living.empty()) return;
  current_->SetAimTargets({engine::Ref<Actor>(living.front())});
  for (size_t i = 1; i < living.size(); ++i) {
    std::shared_ptr<TurnAction> copy = current_->Clone();
    copy->SetAimTargets({engine::Ref<Actor>(living[i])});
    AddAction(std::move(copy), true, false);
  }
}

}  // namespace Battle
