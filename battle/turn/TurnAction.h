#pragma once
// The base of every action a turn plays: who acts, in which phase and at which priority, and a
// done flag that copies made for an all-attack share with the action they were copied from.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/battle/SkillData.h"
#include "battle/turn/TurnActionOrder.h"
#include "engine/Object.h"
#include "platform/PooledAllocator.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Battle {

class Actor;

class TurnAction {
 public:
  using DoneFlag = platform::reactive::ReactiveProperty<bool>;

  TurnAction(Actor* actor, TurnActionOrder order, int32_t priority);
  TurnAction(Actor* actor, std::string ownerName, TurnActionOrder order, int32_t priority);
  // Named from the start: the name is copied straight into place.
  TurnAction(Actor* actor, TurnActionOrder order, int32_t priority, const std::string& name);
  virtual ~TurnAction() = default;

  // Begins the action.
  virtual void Start() = 0;
  // Called each frame after Start; true while still running.
  virtual bool Update() = 0;

  // A shallow member-by-member copy of the same kind: it shares the done flag and starts with
  // the same aim. It gets its own identity for ordering.
  std::shared_ptr<TurnAction> Clone() const;

  Actor* actor() const { return actor_.Get(); }
  void SetActor(Actor* actor);
  TurnActionOrder order() const { return order_; }
  void SetOrder(TurnActionOrder order) { order_ = order; }
  int32_t priority() const { return priority_; }
  void SetPriority(int32_t priority) { priority_ = priority; }
  const std::string& ownerName() const { return ownerName_; }
  // A name read from elsewhere (a skill's, an actor's) is copied straight into place; one made
  // for the action is moved in.
  void SetOwnerName(const std::string& name) { ownerName_ = name; }
  void SetOwnerName(std::string&& name) { ownerName_ = std::move(name); }
  const std::string& name() const { return lastingName_ ? *lastingName_ : name_; }
  void SetName(const std::string& name) {
    name_ = name;
    lastingName_ = nullptr;
  }
  void SetName(std::string&& name) {
    name_ = std::move(name);
    lastingName_ = nullptr;
  }
  // A text kept for the program's life (ActionText::LastingText) is read in place, not copied.
  void SetLastingName(const std::string& text) {
    lastingName_ = &text;
    name_.clear();
  }
  // The name with its buffer, for one that will be built again; the action's name is left empty.
  std::string TakeName() {
    lastingName_ = nullptr;
    return std::exchange(name_, std::string());
  }
  const std::shared_ptr<DoneFlag>& isDoneObserbable() const {
    if (!isDone_) isDone_ = std::allocate_shared<DoneFlag>(platform::PooledAllocator<DoneFlag>{}, done_);
    return isDone_;
  }
  bool isDone() const { return isDone_ ? isDone_->Value() : done_; }
  void SetIsDone(bool done) {
    if (isDone_)
      isDone_->SetValue(done);
    else
      done_ = done;
  }
  bool isBlock() const { return isBlock_; }
  void SetIsBlock(bool block) { isBlock_ = block; }
  bool isInstant() const { return isInstant_; }
  void SetIsInstant(bool instant) { isInstant_ = instant; }
  bool isDummy() const { return isDummy_; }
  void SetIsDummy(bool dummy) { isDummy_ = dummy; }
  int32_t skillIndex() const { return skillIndex_; }
  void SetSkillIndex(int32_t index) { skillIndex_ = index; }
  bool allAttack() const { return allAttack_; }
  void SetAllAttack(bool all) { allAttack_ = all; }
  // The targets fixed for this action; empty when none are.
  const std::vector<engine::Ref<Actor>>& aimTargets() const { return aimTargets_; }
  void SetAimTargets(std::vector<engine::Ref<Actor>> targets) { aimTargets_ = std::move(targets); }
  SkillActionData::TriggerType triggerType() const { return triggerType_; }
  void SetTriggerType(SkillActionData::TriggerType type) { triggerType_ = type; }

  // A fixed identity that orders two otherwise equal actions.
  uint64_t serial() const { return serial_; }

 protected:
  TurnAction(const TurnAction&) = default;
  TurnAction& operator=(const TurnAction&) = default;
  // The copy of the concrete kind; see TurnActionOf.
  virtual std::shared_ptr<TurnAction> Copy() const = 0;

 private:
  static uint64_t NextSerial();

  engine::Ref<Actor> actor_;
  TurnActionOrder order_ = TurnActionOrder::EnemyBeforeAction;
  int32_t priority_ = 0;
  std::string ownerName_;
  std::string name_;
  const std::string* lastingName_ = nullptr;
  // Made when first observed or shared with a clone; until then the plain flag serves, as most
  // actions are never watched and the observable costs two allocations.
  mutable std::shared_ptr<DoneFlag> isDone_;
  bool done_ = false;
  bool isBlock_ = false;
  bool isInstant_ = false;
  bool isDummy_ = false;
  int32_t skillIndex_ = 0;
  bool allAttack_ = false;
  std::vector<engine::Ref<Actor>> aimTargets_;
  SkillActionData::TriggerType triggerType_ = SkillActionData::TriggerType::Action;
  uint64_t serial_ = 0;
};

// Actions are made and dropped by the dozen each turn, on the engine's thread: they take the
// engine's size-class pool rather than the heap.
template <class T, class... A>
std::shared_ptr<T> MakeTurnAction(A&&... args) {
  return platform::MakePooled<T>(std::forward<A>(args)...);
}

// Supplies Copy for a concrete kind: `class AttackAction : public TurnActionOf<AttackAction>`.
template <class Derived, class Base = TurnAction>
class TurnActionOf : public Base {
 public:
  using Base::Base;

 protected:
  std::shared_ptr<TurnAction> Copy() const override {
    return MakeTurnAction<Derived>(static_cast<const Derived&>(*this));
  }
};

using TurnActionList = std::vector<std::shared_ptr<TurnAction>>;

// Takes every entry of `action` out of `list`, the rest keeping their order. They close up by
// swaps, which hand no count over, and what goes is let go from the back: usually one, in line,
// without a range erase.
inline void RemoveEvery(TurnActionList& list, const TurnAction* action) {
  auto out = list.begin();
  while (out != list.end() && out->get() != action) ++out;
  if (out == list.end()) return;
  const auto end = list.end();
  for (auto it = out + 1; it != end; ++it)
    if (it->get() != action) (out++)->swap(*it);
  const auto kept = static_cast<size_t>(out - list.begin());
  while (list.size() > kept) list.pop_back();
}

}  // namespace Battle
