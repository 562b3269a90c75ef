#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "platform/reactive/Observable.h"

namespace platform::reactive {

// A value that tells its subscribers at once of its current value and then of every change.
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
    auto subscribers = core_->subscribers;
    for (auto& [state, next] : subscribers)
      if (state->IsLive()) next(core_->value);
    std::erase_if(core_->subscribers, [](const auto& s) { return !s.first->IsLive(); });
  }
  // Delivers even when the value is unchanged.
  void SetValueAndForceNotify(T value) {
    core_->value = std::move(value);
    auto subscribers = core_->subscribers;
    for (auto& [state, next] : subscribers)
      if (state->IsLive()) next(core_->value);
  }

  Observable<T> AsObservable() const {
    std::weak_ptr<Core> weak = core_;
    return Observable<T>([weak](const std::shared_ptr<SubscriptionState>& state, typename Observable<T>::OnNext next) {
      auto core = weak.lock();
      if (!core) return;
      next(core->value);
      core->subscribers.emplace_back(state, std::move(next));
    });
  }
  Subscription Subscribe(typename Observable<T>::OnNext onNext) const { return AsObservable().Subscribe(std::move(onNext)); }

 private:
  struct Core {
    T value{};
    std::vector<std::pair<std::shared_ptr<SubscriptionState>, typename Observable<T>::OnNext>> subscribers;
  };
  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace platform::reactive
