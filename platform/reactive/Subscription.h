#pragma once
#include <memory>
#include <vector>

#include "engine/Object.h"

namespace platform::reactive {

// The shared state of one subscription chain: disposed by hand, or as soon as any object it
// was tied to (AddTo) is destroyed. Every delivery checks it first.
class SubscriptionState {
 public:
  // In line while nothing is tied: every delivery asks.
  bool IsLive() { return !disposed_ && (lifetimes_.empty() || TiedLive()); }
  void Dispose() { disposed_ = true; }
  bool Disposed() const { return disposed_; }
  void Tie(engine::Object* owner) { lifetimes_.emplace_back(owner); }

 private:
  bool TiedLive();

  bool disposed_ = false;
  std::vector<engine::Ref<engine::Object>> lifetimes_;
};

// A handle on a subscription. Dropping the handle does not end it; Dispose or AddTo does.
class Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<SubscriptionState> state) : state_(std::move(state)) {}

  void Dispose() {
    if (state_) state_->Dispose();
  }
  bool IsDisposed() const { return !state_ || !state_->IsLive(); }
  // Ends the subscription when `owner` (a component, usually the subscriber) is destroyed.
  Subscription& AddTo(engine::Object* owner) {
    if (state_) state_->Tie(owner);
    return *this;
  }

 private:
  std::shared_ptr<SubscriptionState> state_;
};

}  // namespace platform::reactive
