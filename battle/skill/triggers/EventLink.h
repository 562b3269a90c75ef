#pragma once
// One listener of a trigger on one event source. The source may go before the trigger (an
// actor destroyed, the turn manager replaced): `alive` tells whether it may still be touched.
#include <concepts>
#include <functional>
#include <utility>

#include "engine/Object.h"

namespace Battle::Skill::Triggers {

// A source that is an engine object is there while it lives: the link keeps a reference to it
// instead of a call, which would take a heap block for the reference on every link.
struct WhileAlive {
  engine::Ref<engine::Object> source;
};

// A source that registers a listener for its holder and removes it by the ticket it gave, with
// no search of its whole list: a trigger's unlink is then as cheap on a long list as on a short one.
template <class E>
concept HeldListeners = requires(E& event, typename E::Handler handler, const void* holder) {
  { event.AddHeld(holder, std::move(handler)) } -> std::same_as<typename E::Ticket>;
};

template <class E>
class EventLink {
 public:
  using Handler = typename E::Handler;

  EventLink() = default;
  ~EventLink() { Unlink(); }
  EventLink(const EventLink&) = delete;
  EventLink& operator=(const EventLink&) = delete;

  void Link(E& event, Handler handler, std::function<bool()> alive) {
    Unlink();
    event_ = &event;
    alive_ = std::move(alive);
    Add(std::move(handler));
  }
  void Link(E& event, Handler handler, WhileAlive alive) {
    Unlink();
    event_ = &event;
    source_ = std::move(alive.source);
    bySource_ = true;
    Add(std::move(handler));
  }
  void Unlink() {
    if (event_ && SourceThere()) event_->Remove(token_);
    event_ = nullptr;
    alive_ = nullptr;
    source_ = nullptr;
    bySource_ = false;
  }
  bool linked() const { return event_ != nullptr; }
  E* event() const { return event_; }

 private:
  void Add(Handler handler) {
    if constexpr (HeldListeners<E>)
      token_ = event_->AddHeld(this, std::move(handler));
    else
      token_ = event_->Add(std::move(handler));
  }
  bool SourceThere() const { return bySource_ ? source_.Get() != nullptr : !alive_ || alive_(); }

  static auto TokenOf() {
    if constexpr (HeldListeners<E>)
      return typename E::Ticket{};
    else
      return decltype(std::declval<E&>().Add(std::declval<Handler>())){};
  }
  using Token = decltype(TokenOf());

  E* event_ = nullptr;
  std::function<bool()> alive_;
  engine::Ref<engine::Object> source_;
  bool bySource_ = false;
  Token token_{};
};

}  // namespace Battle::Skill::Triggers
