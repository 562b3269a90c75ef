/*
 * Turns a question about actors or a battle result into a yes or no, or into a stream that reports
 * changes. A target source fills a list, a reader turns each target into a value, a predicate
 * tests that value, and unless there is exactly one target an aggregator folds the answers into
 * one. Evaluate asks the source anew at each call, while a watch keeps the targets it got when
 * AsObservable was called. BattleConditionAction puts a derived class's Run behind a list of
 * conditions, and ChallengeUtility declares the builders that lead from enum codes and loose
 * arguments to a finished condition.
 */
#pragma once
// Battle challenges as typed conditions: a target source, a value read from each target and a
// comparison, evaluated on demand or watched as a stream of changes. Built from kind codes so
// that they can come from data.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "battle/skill/Expressions.h"
#include "engine/Object.h"
#include "platform/reactive/Observable.h"

namespace Battle {
class Actor;
class BattleResult;
}  // namespace Battle

namespace Battle::Challenge {

// Data can refer to these kinds by number, so an existing entry must keep its value and a new kind
// needs an unused one.
enum class ActorTargetType : int32_t { Player = 0, ActorSelf = 1, ActorTarget = 2 };
enum class ActorValueType : int32_t {
  Unknown = 0, Hp = 1, HpPercent = 2, State = 3, Alive = 4, InvokeAttack = 5, InvokeAttackSkill = 6,
  InvokeHealSkill = 7, CharacterId = 8
};
enum class BattleResultValueType : int32_t { Unknown = 0, MemberCount = 1, DeadCount = 2, ClearTime = 3 };
using ExpressionType = Battle::Skill::Expressions::ExpressionType;
enum class AggregationType : int32_t { All = 0, Any = 1 };

template <class TTarget, class TValue>
using BattleConditionValue = std::function<TValue(const TTarget&)>;
// Takes the same TValue that the reader yields: a float reader such as ClearTime needs a predicate
// over float, not over int32_t.
template <class TValue>
using BattleConditionExpression = std::function<bool(const TValue&)>;

class IBattleCondition {
 public:
  virtual ~IBattleCondition() = default;
  virtual bool Evaluate() = 0;
  // Emits the condition whenever a watched value changes (each target's first value too);
  // none when the source gives no targets.
  virtual std::optional<platform::reactive::Observable<IBattleCondition*>> AsObservable() = 0;
};

// The sources here add to the list without clearing it, so a caller that wants only one source's
// targets passes an empty vector.
template <class T>
class IBattleConditionTarget {
 public:
  virtual ~IBattleConditionTarget() = default;
  // Appends the targets; false when none can be given.
  virtual bool GetTargets(std::vector<T>& targets) = 0;
};

template <class T>
class BattleConditionTarget final : public IBattleConditionTarget<T> {
 public:
  explicit BattleConditionTarget(T target) : target(std::move(target)) {}
  bool GetTargets(std::vector<T>& targets) override {
    targets.push_back(target);
    return true;
  }
  T target;
};

// Gives the list fixed at construction. An empty group still returns true, which leaves the
// outcome to the aggregation and not to the "no targets" path.
template <class T>
class BattleConditionTargetGroup final : public IBattleConditionTarget<T> {
 public:
  explicit BattleConditionTargetGroup(std::vector<T> targets) : targets(std::move(targets)) {}
  bool GetTargets(std::vector<T>& out) override {
    out.insert(out.end(), targets.begin(), targets.end());
    return true;
  }
  std::vector<T> targets;
};

// Chooses its source at the time of asking: the functor runs again at each GetTargets, so two
// evaluations of one condition can test different targets for the same entity.
template <class T>
class BattleConditionTargetDelegate final : public IBattleConditionTarget<T> {
 public:
  using TargetFunctor = std::function<std::shared_ptr<IBattleConditionTarget<T>>(const T& entity)>;
  BattleConditionTargetDelegate(T entity, TargetFunctor functor) : entity(std::move(entity)), functor(std::move(functor)) {}
  bool GetTargets(std::vector<T>& targets) override {
    // The local pointer keeps a source made on the spot alive until its targets are copied out. An
    // empty functor or a null source counts as no targets.
    std::shared_ptr<IBattleConditionTarget<T>> source = functor ? functor(entity) : nullptr;
    return source ? source->GetTargets(targets) : false;
  }
  T entity;
  TargetFunctor functor;
};

// The engine object a target lives with: its watch ends when the object goes.
template <class T>
engine::Object* TargetOwner(const T& target) {
  // Whether a pointer converts depends on the full class being known here. With Actor only forward
  // declared the answer is no, so its definition has to be included wherever a condition on it is
  // instantiated, or the watch is not tied to the object.
  if constexpr (std::is_convertible_v<T, const engine::Object*>) {
    return const_cast<engine::Object*>(static_cast<const engine::Object*>(target));
  } else {
    return nullptr;
  }
}

// Joins source, reader and predicate. Evaluate uses all three; the observable uses only source and
// reader, so it reports that a value moved, not that the condition now holds. A subscriber calls
// Evaluate on the emitted condition to learn that.
template <class TTarget, class TValue>
class BattleCondition : public IBattleCondition {
 public:
  using Aggregator = std::function<bool(const std::vector<bool>&)>;

  BattleCondition(std::shared_ptr<IBattleConditionTarget<TTarget>> target, BattleConditionValue<TTarget, TValue> value,
                  BattleConditionExpression<TValue> expression, AggregationType aggregation)
      : target(std::move(target)), value(std::move(value)), expression(std::move(expression)), aggregation(aggregation) {}

  // One table per instantiation, built at first use. For the answers true, false, true, All stops
  // at the second and gives false, while Any stops at the first and gives true. For no answers at
  // all, All gives true and Any gives false.
  static const std::map<AggregationType, Aggregator>& Aggregators() {
    static const std::map<AggregationType, Aggregator> table{
        {AggregationType::All, [](const std::vector<bool>& r) {
           for (bool b : r) if (!b) return false;
           return true;
         }},
        {AggregationType::Any, [](const std::vector<bool>& r) {
           for (bool b : r) if (b) return true;
           return false;
         }}};
    return table;
  }

  bool Evaluate() override {
    std::vector<TTarget> targets;
    if (!target || !target->GetTargets(targets)) return false;
    // A lone target skips the table, so its answer stands whatever the aggregation code is. With
    // none or several, a code missing from the table makes the condition false.
    if (targets.size() == 1) return Test(targets.front());
    const auto& table = Aggregators();
    auto found = table.find(aggregation);
    if (found == table.end()) return false;
    std::vector<bool> results;
    results.reserve(targets.size());
    // The aggregator needs the full list, so the reader runs for each target even when an early
    // answer already settles the result.
    for (const TTarget& t : targets) results.push_back(Test(t));
    return found->second(results);
  }

  std::optional<platform::reactive::Observable<IBattleCondition*>> AsObservable() override {
    std::vector<TTarget> targets;
    // The targets are resolved here, once, and not at subscription. A delegate source that would
    // later choose another actor does not change a watch already made.
    if (!target || !target->GetTargets(targets)) return std::nullopt;
    using platform::reactive::Observable;
    using platform::reactive::SubscriptionState;
    // The stream holds a plain pointer to this condition and does not keep it alive, so the
    // condition must outlive its subscriptions. The reader is copied and needs no such care.
    IBattleCondition* self = this;
    auto read = value;
    return Observable<IBattleCondition*>(
        [targets, read, self](const std::shared_ptr<SubscriptionState>& state, Observable<IBattleCondition*>::OnNext next) {
          for (const TTarget& t : targets) {
            // Each target's first value passes the change filter.
            auto last = std::make_shared<std::optional<TValue>>();
            engine::Ref<engine::Object> owner(TargetOwner(t));
            // An empty reference can mean "never had an owner" or "owner gone". Recording the
            // difference at the start lets ownerless targets be watched on, while an owned one
            // stops once its object is gone.
            const bool owned = static_cast<bool>(owner);
            auto sample = [t, read, last, next, self, owner, owned]() {
              if (owned && !owner) return false;
              TValue current = Read(read, t);
              // Values 10, 10, 7 on successive samples emit twice, for the first 10 and for the 7.
              // The last value sits behind a shared pointer because the sampler holds a copy of
              // this lambda and must see what the first direct call stored.
              if (!*last || !(**last == current)) {
                *last = current;
                next(self);
              }
              return true;
            };
            // Runs once during the subscription itself, so the subscriber has its first notice
            // before any frame passes.
            sample();
            // The sampler holds the subscription weakly so that it does not keep it alive. Once
            // the state is gone or no longer live it returns false, the same answer it gives for a
            // lost owner.
            std::weak_ptr<SubscriptionState> weak = state;
            platform::reactive::FrameClock::AddSampler([weak, sample]() mutable -> bool {
              auto s = weak.lock();
              if (!s || !s->IsLive()) return false;
              return sample();
            });
          }
        });
  }

  std::shared_ptr<IBattleConditionTarget<TTarget>> target;
  BattleConditionValue<TTarget, TValue> value;
  BattleConditionExpression<TValue> expression;
  AggregationType aggregation;

 private:
  // A target that is no object (a condition without actor) reads the default value.
  static TValue Read(const BattleConditionValue<TTarget, TValue>& read, const TTarget& t) {
    // A null target reads as TValue{}, for instance 0 for an int32_t, so a watch emits once for it
    // and then stays quiet.
    if constexpr (std::is_pointer_v<TTarget>) {
      if (!t) return TValue{};
    }
    return read ? read(t) : TValue{};
  }
  bool Test(const TTarget& t) const {
    // Nothing defines what a condition without a target reads: it does not hold.
    if constexpr (std::is_pointer_v<TTarget>) {
      if (!t) return false;
    }
    // A missing predicate or reader makes the condition false; the checks come first because
    // calling an empty std::function throws.
    return expression && value && expression(value(t));
  }
};

struct ChallengeInfo {
  std::shared_ptr<IBattleCondition> Condition;
  bool IsAchieved = false;
};

// Holds conditions that must all be true before the derived class's Run is called. They are
// shared, so the same condition may also be watched or used by another action.
class BattleConditionAction {
 public:
  BattleConditionAction() = default;
  explicit BattleConditionAction(std::vector<std::shared_ptr<IBattleCondition>> conditions) : conditions(std::move(conditions)) {}
  virtual ~BattleConditionAction() = default;
  void AddCondition(std::shared_ptr<IBattleCondition> condition) { conditions.push_back(std::move(condition)); }
  void AddConditions(const std::vector<std::shared_ptr<IBattleCondition>>& more) {
    conditions.insert(conditions.end(), more.begin(), more.end());
  }
  // Runs the action when every condition holds (also with none).
  bool Invoke() {
    // Stops at the first condition that fails, so later ones are not evaluated. A null entry
    // counts as failed and blocks the action.
    for (const auto& c : conditions)
      if (!c || !c->Evaluate()) return false;
    Run();
    return true;
  }
  virtual void Run() = 0;

  std::vector<std::shared_ptr<IBattleCondition>> conditions;
};

}  // namespace Battle::Challenge

namespace Battle::Challenge::Values {

class ActorValues {
 public:
  static const BattleConditionValue<Battle::Actor*, int32_t>& CharacterId();
  static const BattleConditionValue<Battle::Actor*, int32_t>& Hp();
  static const BattleConditionValue<Battle::Actor*, float>& HpPercent();
  template <class T>
  static T* GetActorComponent(const Battle::Actor* actor);
};

class BattleResultValues {
 public:
  static const BattleConditionValue<const Battle::BattleResult*, int32_t>& MemberCount();
  static const BattleConditionValue<const Battle::BattleResult*, int32_t>& DeadCount();
  static const BattleConditionValue<const Battle::BattleResult*, float>& ClearTime();
};

}  // namespace Battle::Challenge::Values

namespace Battle::Challenge {

class ChallengeUtility {
 public:
  using Args = std::vector<std::any>;
  ChallengeUtility() = delete;

  // The actor builders give none for a kind or comparison they cannot build.
  static std::shared_ptr<IBattleCondition> CreateActorCondition(Battle::Actor* actor, ActorTargetType target,
                                                               ActorValueType value, ExpressionType expression,
                                                               const Args& args);
  static std::shared_ptr<IBattleCondition> CreatePlayerCondition(ActorValueType value, ExpressionType expression,
                                                                const Args& args);
  static std::shared_ptr<IBattleCondition> CreateActorCondition(Battle::Actor* actor, ActorValueType value,
                                                               ExpressionType expression, const Args& args);
  static std::shared_ptr<IBattleCondition> CreateActorTargetCondition(Battle::Actor* actor, ActorValueType value,
                                                                     ExpressionType expression, const Args& args);
  // The only actor builder here that takes a list of actors, hence the aggregation argument that
  // decides how their answers join.
  static std::shared_ptr<IBattleCondition> CreateActorGroupCondition(std::vector<Battle::Actor*> actors,
                                                                    AggregationType aggregation, ActorValueType value,
                                                                    ExpressionType expression, const Args& args);
  // Takes a ready source, so a delegate that picks its actor at evaluation time can be used as
  // well as a fixed one.
  static std::shared_ptr<IBattleCondition> CreateActorCondition(
      std::shared_ptr<IBattleConditionTarget<Battle::Actor*>> target, ActorValueType value, ExpressionType expression,
      const Args& args, AggregationType aggregation);
  // Unsupported kinds and comparisons are the caller's error (std::invalid_argument).
  static std::shared_ptr<IBattleCondition> CreateBattleResultCondition(const Battle::BattleResult* battleResult,
                                                                      BattleResultValueType value,
                                                                      ExpressionType expression, const Args& args);
};

}  // namespace Battle::Challenge
