#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/PooledAllocator.h"
#include "platform/reactive/Observable.h"

namespace platform::reactive {

// A value that tells its subscribers at once of its current value and then of every change.
// A change is told to the subscribers there were when it began, in subscription order; one
// ended meanwhile is not told.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : value_(std::move(value)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return value_; }
  void SetValue(T value) {
    if (value_ == value) return;
    Store(std::move(value));
    Notify(true);
  }
  // Delivers even when the value is unchanged.
  void SetValueAndForceNotify(T value) {
    Store(std::move(value));
    Notify(false);
  }

  // The owner's own reaction, run at every change ahead of all subscribers, as a subscription
  // made first and never ended would be; unlike a subscriber it is not told the current value
  // when set. One reaction; null for none. It needs no function object or subscription of its
  // own: an owner that reacts to its own values makes many such properties.
  using Reaction = void (*)(void* owner, const T& value);
  void React(Reaction reaction, void* owner) {
    reaction_ = reaction;
    reactionOwner_ = owner;
  }

  Observable<T> AsObservable() const { return Observable<T>(std::weak_ptr<DirectSource<T>>(Shared())); }
  Subscription Subscribe(typename Observable<T>::OnNext onNext) const {
    const std::shared_ptr<Core> core = Shared();  // the first value may end the property
    return core->Subscribe(std::move(onNext), nullptr);
  }

 private:
  using OnNext = typename Observable<T>::OnNext;
  using Filter = typename DirectSource<T>::Filter;
  // One subscriber: a plain one holds its subscription's state itself, so that subscribing
  // makes one block; one at the end of a chain shares the chain's state. Its function goes when
  // the list drops it, even while a handle still holds the block.
  struct Subscriber {
    SubscriptionState own;
    std::shared_ptr<SubscriptionState> chain;
    SubscriptionState* state = nullptr;
    OnNext next;
  };
  // A change checks each subscriber's state just before telling it, so a plain subscriber is
  // kept as it is, without a checking wrapper of its own.
  struct Core final : DirectSource<T> {
    Core() = default;
    Core(const Core&) = delete;
    Core& operator=(const Core&) = delete;
    ~Core() {
      if (first) first->next = nullptr;
      for (const auto& s : rest) s->next = nullptr;
    }

    // The property's value, kept alike while the core stands: what a change tells, even once a
    // subscriber has ended the property.
    T value{};
    // Each subscriber stands apart from the list, so a change walks the list where it is: one
    // subscribing meanwhile only lengthens it, and the list drops ended ones only once no change
    // is being told. Most properties have one subscriber, kept without a list; the later ones
    // follow it in the list, in order, where a change reads them one after another.
    std::shared_ptr<Subscriber> first;
    std::vector<std::shared_ptr<Subscriber>, PooledAllocator<std::shared_ptr<Subscriber>>> rest;
    int telling = 0;

    void Keep(std::shared_ptr<Subscriber> s) {
      if (!first) first = std::move(s);
      else rest.push_back(std::move(s));
    }
    // Whether every kept subscriber is live: what a change finds almost always, so it drops
    // nothing and need not call out to do so.
    bool AllLive() const {
      if (first && !first->state->IsLive()) return false;
      for (const auto& s : rest)
        if (!s->state->IsLive()) return false;
      return true;
    }
    // Only while no change is being told, so no walk holds a dropped one. In list order.
    void DropEnded() {
      const bool firstEnded = first && !first->state->IsLive();
      if (firstEnded) first->next = nullptr;
      if (!rest.empty())
        std::erase_if(rest, [](const auto& s) {
          if (s->state->IsLive()) return false;
          s->next = nullptr;
          return true;
        });
      if (!firstEnded) return;
      if (rest.empty()) {
        first.reset();
        return;
      }
      first = std::move(rest.front());
      rest.erase(rest.begin());
    }

    void Attach(const std::shared_ptr<SubscriptionState>& state, OnNext next) override {
      next(value);
      auto s = MakePooled<Subscriber>();
      s->chain = state;
      s->state = state.get();
      s->next = std::move(next);
      Keep(std::move(s));
    }
    // The first value is told before the subscriber is kept, as through a chain; nothing can
    // reach the fresh state meanwhile, so it is live. A filtered subscriber checks its state
    // from within its own block, which outlives its function.
    Subscription Subscribe(OnNext next, Filter filter) override {
      if (!filter || filter(value)) next(value);
      auto s = MakePooled<Subscriber>();
      s->state = &s->own;
      if (filter) {
        s->next = [filter = std::move(filter), next = std::move(next), state = s->state](const T& v) {
          if (filter(v) && state->IsLive()) next(v);
        };
      } else {
        s->next = std::move(next);
      }
      std::shared_ptr<SubscriptionState> state(s, &s->own);
      Keep(std::move(s));
      return Subscription(std::move(state));
    }
  };

  void Store(T value) {
    value_ = std::move(value);
    if (core_) core_->value = value_;
  }

  // The subscribers' state, made with the first of them: most properties never have one. It and
  // each subscriber's block come from the engine's pool: every actor's death check subscribes
  // to two properties, and every death to one more.
  const std::shared_ptr<Core>& Shared() const {
    if (!core_) {
      core_ = MakePooled<Core>();
      core_->value = value_;
    }
    return core_;
  }

  void Notify(bool dropEnded) {
    if (!core_) {
      if (!reaction_) return;
      // The reaction may end the property: it is told a copy of a small value, and a larger one
      // from a core that outlives the call.
      if constexpr (std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*)) {
        const T told = value_;
        return reaction_(reactionOwner_, told);
      } else {
        Shared();
      }
    }
    const std::shared_ptr<Core> core = core_;  // a subscriber may end the property
    // Those kept when the change began; none is dropped while a change is told.
    Subscriber* const first = core->first.get();
    const std::size_t more = core->rest.size();
    ++core->telling;
    if (reaction_) reaction_(reactionOwner_, core->value);
    if (first) {
      if (first->state->IsLive()) first->next(core->value);
      for (std::size_t i = 0; i < more; ++i) {
        Subscriber& s = *core->rest[i];
        if (s.state->IsLive()) s.next(core->value);
      }
    }
    --core->telling;
    if (dropEnded && core->telling == 0 && !core->AllLive()) core->DropEnded();
  }

  T value_{};
  Reaction reaction_ = nullptr;
  void* reactionOwner_ = nullptr;
  mutable std::shared_ptr<Core> core_;
};

}  // namespace platform::reactive
