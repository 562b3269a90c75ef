#pragma once
// One listener of a trigger on one event source. The source may go before the trigger (an
// actor destroyed, the turn manager replaced): `alive` tells whether it may still be touched.
#include <functional>
#include <utility>

namespace Battle::Skill::Triggers {

template <class E>
class EventLink {
 public:
  using Handler = typename E::Handler;
  using Token = decltype(std::declval<E&>().Add(std::declval<Handler>()));

  EventLink() = default;
  ~EventLink() { Unlink(); }
  EventLink(const EventLink&) = delete;
  EventLink& operator=(const EventLink&) = delete;

  void Link(E& event, Handler handler, std::function<bool()> alive) {
    Unlink();
    event_ = &event;
    alive_ = std::move(alive);
    token_ = event.Add(std::move(handler));
  }
  void Unlink() {
    if (event_ && (!alive_ || alive_())) event_->Remove(token_);
    event_ = nullptr;
    alive_ = nullptr;
  }
  bool linked() const { return event_ != nullptr; }
  E* event() const { return event_; }

 private:
  E* event_ = nullptr;
  std::function<bool()> alive_;
  Token token_{};
};

}  // namespace Battle::Skill::Triggers
