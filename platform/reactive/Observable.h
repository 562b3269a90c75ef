#pragma once
// A small reactive module on the engine clock: observables of values, value-change watches
// sampled once per frame, filters, maps and delays, and subscriptions that end with their
// component.
//
//   ObserveEveryValueChanged(button, [button] { return button->Interactable(); })
//       .Subscribe([this](bool on) { SetColor(on); })
//       .AddTo(this);
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "platform/reactive/FrameClock.h"
#include "platform/reactive/Subscription.h"

namespace platform::reactive {

template <class T>
class Observable;

// A source that tells each value right after finding its subscription live, and the current
// value at once while the subscription is fresh: a subscriber of it needs no check of its own,
// and subscribing to it directly (through one filter at most) builds no chain of callables.
template <class T>
class DirectSource {
 public:
  using OnNext = std::function<void(const T&)>;
  using Filter = std::function<bool(const T&)>;
  // Tells the current value, then keeps `next` under `state` (given by a chain built on it).
  virtual void Attach(const std::shared_ptr<SubscriptionState>& state, OnNext next) = 0;
  // The same under a fresh state of its own, handed back; with a filter, a value passes it
  // first, and the state is checked again after it, as a chain's subscriber would.
  virtual Subscription Subscribe(OnNext next, Filter filter) = 0;

 protected:
  ~DirectSource() = default;
};

template <class T>
class Observable {
 public:
  using OnNext = std::function<void(const T&)>;
  using Source = std::function<void(const std::shared_ptr<SubscriptionState>&, OnNext)>;

  explicit Observable(Source source) : source_(std::move(source)) {}
  // Nothing is told once the direct source is gone.
  explicit Observable(std::weak_ptr<DirectSource<T>> direct) : direct_(std::move(direct)), isDirect_(true) {}

  // Starts the chain; the subscriber sees nothing once the subscription is disposed.
  Subscription Subscribe(OnNext onNext) const {
    if (isDirect_) {
      if (const auto direct = direct_.lock()) return direct->Subscribe(std::move(onNext), filter_);
      return Subscription(std::make_shared<SubscriptionState>());
    }
    auto state = std::make_shared<SubscriptionState>();
    source_(state, [state, onNext = std::move(onNext)](const T& value) {
      if (state->IsLive()) onNext(value);
    });
    return Subscription(state);
  }

  Observable<T> Where(std::function<bool(const T&)> predicate) const {
    if (isDirect_ && !filter_) {
      Observable<T> filtered(direct_);
      filtered.filter_ = std::move(predicate);
      return filtered;
    }
    return Observable<T>([upstream = source(), predicate = std::move(predicate)](
                             const std::shared_ptr<SubscriptionState>& state, OnNext next) {
      upstream(state, [predicate, next = std::move(next)](const T& v) {
        if (predicate(v)) next(v);
      });
    });
  }

  template <class F, class R = std::decay_t<std::invoke_result_t<F, const T&>>>
  Observable<R> Select(F map) const {
    return Observable<R>([upstream = source(), map](const std::shared_ptr<SubscriptionState>& state,
                                                    typename Observable<R>::OnNext next) {
      upstream(state, [map, next = std::move(next)](const T& v) { next(map(v)); });
    });
  }

  // Each value arrives `seconds` later on the engine clock (scaled unless told otherwise).
  Observable<T> Delay(float seconds, bool ignoreTimeScale = false) const {
    return Delay([seconds] { return seconds; }, ignoreTimeScale);
  }
  // The delay is read when each value arrives.
  Observable<T> Delay(std::function<float()> seconds, bool ignoreTimeScale = false) const {
    return Observable<T>([upstream = source(), seconds, ignoreTimeScale](
                             const std::shared_ptr<SubscriptionState>& state, OnNext next) {
      std::weak_ptr<SubscriptionState> weak = state;
      upstream(state, [weak, seconds, ignoreTimeScale, next = std::move(next)](const T& v) {
        FrameClock::AddTimer(seconds(), ignoreTimeScale, [weak, next, v] {
          if (auto s = weak.lock(); s && s->IsLive()) next(v);
        });
      });
    });
  }

  // Drops the first `count` values.
  Observable<T> Skip(int count) const {
    return Observable<T>([upstream = source(), count](const std::shared_ptr<SubscriptionState>& state, OnNext next) {
      auto left = std::make_shared<int>(count);
      upstream(state, [left, next = std::move(next)](const T& v) {
        if (*left > 0) {
          --*left;
          return;
        }
        next(v);
      });
    });
  }

 private:
  // The chain's start as a source: a direct source is reached through its weak handle.
  Source source() const {
    if (!isDirect_) return source_;
    return [direct = direct_, filter = filter_](const std::shared_ptr<SubscriptionState>& state, OnNext next) {
      const auto d = direct.lock();
      if (!d) return;
      if (!filter) {
        d->Attach(state, std::move(next));
        return;
      }
      d->Attach(state, [filter, next = std::move(next)](const T& v) {
        if (filter(v)) next(v);
      });
    };
  }

  Source source_;
  std::weak_ptr<DirectSource<T>> direct_;
  std::function<bool(const T&)> filter_;  // a direct source's one filter, if any
  bool isDirect_ = false;
};

// Watches a value: the current value at once, then, sampled once per frame, every value that
// differs from the last one delivered. The watch ends when `owner` is destroyed.
template <class Getter, class T = std::decay_t<std::invoke_result_t<Getter>>>
Observable<T> ObserveEveryValueChanged(engine::Object* owner, Getter getter) {
  engine::Ref<engine::Object> source(owner);
  return Observable<T>([source, getter](const std::shared_ptr<SubscriptionState>& state,
                                        typename Observable<T>::OnNext next) {
    if (!source) return;
    auto last = std::make_shared<T>(getter());
    next(*last);
    std::weak_ptr<SubscriptionState> weak = state;
    FrameClock::AddSampler([weak, source, getter, last, next]() -> bool {
      auto s = weak.lock();
      if (!s || !s->IsLive() || !source) return false;
      T current = getter();
      if (!(current == *last)) {
        *last = current;
        next(current);
      }
      return true;
    });
  });
}

// One value, `seconds` from now on the engine clock.
inline Observable<int> Timer(float seconds, bool ignoreTimeScale = false) {
  return Observable<int>([seconds, ignoreTimeScale](const std::shared_ptr<SubscriptionState>& state,
                                                    Observable<int>::OnNext next) {
    std::weak_ptr<SubscriptionState> weak = state;
    FrameClock::AddTimer(seconds, ignoreTimeScale, [weak, next] {
      if (auto s = weak.lock(); s && s->IsLive()) next(0);
    });
  });
}

}  // namespace platform::reactive
