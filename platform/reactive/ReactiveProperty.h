#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"

namespace platform::reactive {

// A value that tells its subscribers at once of its current value and then of every change.
// A change is told to the subscribers there were when it began, in subscription order; one
// ended meanwhile is not told.
template <class T>
class ReactiveProperty {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) { core_->value = std::move(value); }
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return core_->value; }
  void SetValue(T value) {
    if (core_->value == value) return;
    core_->value = std::move(value);
    Notify(true);
  }
  // Delivers even when the value is unchanged.
  void SetValueAndForceNotify(T value) {
    core_->value = std::move(value);
    Notify(false);
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<Core> weak = core_;
    return Observable<T>([weak](const std::shared_ptr<SubscriptionState>& state, typename Observable<T>::OnNext next) {
      auto core = weak.lock();
      if (!core) return;
      next(core->value);
      core->subscribers.push_back(std::make_shared<Subscriber>(Subscriber{state, std::move(next)}));
    });
  }
  Subscription Subscribe(typename Observable<T>::OnNext onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

 private:
  struct Subscriber {
    std::shared_ptr<SubscriptionState> state;
    typename Observable<T>::OnNext next;
  };
  struct Core {
    T value{};
    // Each subscriber stands apart from the list, so a change walks the list where it is: one
    // subscribing meanwhile only lengthens it, and the list drops ended ones only once no change
    // is being told.
    std::vector<std::shared_ptr<Subscriber>> subscribers;
    int telling = 0;
  };

  void Notify(bool dropEnded) {
    const std::shared_ptr<Core> core = core_;  // a subscriber may end the property
    const std::size_t count = core->subscribers.size();
    ++core->telling;
    for (std::size_t i = 0; i < count; ++i) {
      Subscriber& s = *core->subscribers[i];
      if (s.state->IsLive()) s.next(core->value);
    }
    --core->telling;
    if (dropEnded && core->telling == 0)
      std::erase_if(core->subscribers, [](const auto& s) { return !s->state->IsLive(); });
  }

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace platform::reactive
