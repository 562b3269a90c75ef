#pragma once
// A multicast event whose listeners are known by who added them: removing a listener drops
// every registration of the same object and operation, so a component can re-register safely.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/PooledAllocator.h"

namespace Battle {

template <class... Args>
class ListenerEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // The identity of a listener: an object and one of its operations, or a plain tag.
  struct Key {
    const void* object = nullptr;
    std::array<unsigned char, 16> operation{};
    bool operator==(const Key&) const = default;
  };

  template <class C, class M>
  static Key KeyOf(const C* object, M C::*operation) {
    static_assert(sizeof(operation) <= sizeof(Key::operation));
    Key key{object, {}};
    std::memcpy(key.operation.data(), &operation, sizeof(operation));
    return key;
  }
  static Key KeyOf(const void* object, uint64_t tag) {
    Key key{object, {}};
    std::memcpy(key.operation.data(), &tag, sizeof(tag));
    return key;
  }

  // A listener added for a holder that keeps one listener on the event at a time and removes it
  // with this ticket. Its key is the holder's own (no operation or tag has all these bytes set),
  // so its removal looks back from where the listener was placed and stops at the first match.
  struct Ticket {
    Key key;
    size_t slot = kUnplaced;
  };

  ListenerEvent() = default;
  // A copy has the listeners as they are, none of a raise under way.
  ListenerEvent(const ListenerEvent& other) : state_(other.Snapshot()), lastTag_(other.lastTag_) {}
  ListenerEvent& operator=(const ListenerEvent& other) {
    if (this != &other) {
      StatePtr copy = other.Snapshot();
      Release();
      state_ = std::move(copy);
      lastTag_ = other.lastTag_;
    }
    return *this;
  }
  ListenerEvent(ListenerEvent&&) noexcept = default;
  ListenerEvent& operator=(ListenerEvent&& other) noexcept {
    if (this != &other) {
      Release();
      state_ = std::move(other.state_);
      lastTag_ = other.lastTag_;
    }
    return *this;
  }
  ~ListenerEvent() { Release(); }

  // Binds an operation of `object`; duplicates are kept.
  template <class C>
  void Add(C* object, void (C::*operation)(Args...)) {
    // Called back from the key itself: an object and an operation would not fit a handler's
    // own storage, and each registration would allocate.
    Push(KeyOf(object, operation), &CallOperation<C>, nullptr);
  }
  // Binds an operation of an object the event keeps alive for as long as it keeps the listener,
  // as a handler holding it would, but without the handler's own allocation.
  template <class C>
  Key Add(std::shared_ptr<C> owner, void (C::*operation)(Args...)) {
    const Key key = KeyOf(owner.get(), operation);
    Push(key, &CallOperation<C>, MakeHeld(Handler(), std::move(owner)));
    return key;
  }
  void Add(const Key& key, Handler handler) { Push(key, &CallHandler, MakeHeld(std::move(handler), nullptr)); }
  // An anonymous listener: the key returned is the only way to remove it.
  Key Add(Handler handler) {
    Key key = KeyOf(this, ++lastTag_);
    Push(key, &CallHandler, MakeHeld(std::move(handler), nullptr));
    return key;
  }
  // Binds an operation of `object`, which keeps it registered at most once and removes it with
  // the ticket (as Remove(object, operation) would remove it), so that the removal looks back
  // from where it was placed rather than through the whole list.
  template <class C>
  Ticket AddOnce(C* object, void (C::*operation)(Args...)) {
    const Key key = KeyOf(object, operation);
    const size_t slot = Push(key, &CallOperation<C>, nullptr);
    return {key, slot};
  }
  // The same for an object the event keeps alive while it keeps the listener (as Add(owner,
  // operation) does), removed with the ticket as Remove(key) would remove it.
  template <class C>
  Ticket AddOnce(std::shared_ptr<C> owner, void (C::*operation)(Args...)) {
    const Key key = KeyOf(owner.get(), operation);
    const size_t slot = Push(key, &CallOperation<C>, MakeHeld(Handler(), std::move(owner)));
    return {key, slot};
  }
  // The holder's listener (see Ticket); the holder stays put while it is registered.
  Ticket AddHeld(const void* holder, Handler handler) {
    Key key{holder, {}};
    key.operation.fill(0xFF);
    const size_t slot = Push(key, &CallHandler, MakeHeld(std::move(handler), nullptr));
    return {key, slot};
  }

  template <class C>
  void Remove(C* object, void (C::*operation)(Args...)) {
    Remove(KeyOf(object, operation));
  }
  void Remove(const Key& key) {
    Drop([&](const Listener& l) { return l.key == key; });
  }
  // Removes the ticket's listener as Remove(ticket.key) would: it is the only one of its key.
  void Remove(const Ticket& ticket) {
    State* state = state_.get();
    if (!state) return;
    if (state->raising > 0) [[unlikely]]
      return MarkHeld(*state, ticket);
    // Most are still where they were placed and hold nothing: they go without a call out of line.
    auto& listeners = state->listeners;
    if (ticket.slot < listeners.size()) {
      Listener& l = listeners[ticket.slot];
      if (!l.removed() && !l.held && l.key == ticket.key) [[likely]] {
        l.call = nullptr;
        ++state->dead;
        TrimDead(*state);
        CloseUpIfSparse(*state);
        return;
      }
    }
    RemoveMoved(*state, ticket);
  }
  // Drops every listener of `object`, whatever the operation.
  void RemoveAllOf(const void* object) {
    Drop([&](const Listener& l) { return l.key.object == object; });
  }
  void Clear() {
    Drop([](const Listener&) { return true; });
  }
  bool Empty() const { return Count() == 0; }
  size_t Count() const {
    if (!state_) return 0;
    size_t n = state_->listeners.size() - state_->dead;
    if (state_->added)
      for (const Listener& l : *state_->added) n += l.removed() ? 0 : 1;
    return n;
  }

  // A listener added while raising is called from the next raise on (a raise nested in a
  // listener included); one removed while raising is not called after its removal. The
  // listeners are walked in place: a raise copies nothing.
  void Invoke(Args... args) const {
    State* state = state_.get();
    if (!state || (state->listeners.empty() && !state->HasAdded())) return;
    // A listener may destroy or replace the event: the raise then frees the listeners it walks.
    // Until then they stay where they are: those added meanwhile wait apart.
    // Walked by its ends, which hold still while it raises: no count to work out of them.
    ++state->raising;
    const auto end = state->listeners.cend();
    for (auto l = state->listeners.cbegin(); l != end; ++l)
      if (!l->removed()) l->call(*l, args...);
    if (state->raising > 1 || state->unsettled) [[unlikely]]
      return EndRaise(*state, args...);
    state->raising = 0;
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  // What a listener keeps besides its key: a handler, or what keeps the operation's object.
  struct Held {
    Handler handler;
    std::shared_ptr<void> owner;
  };
  struct Listener;
  using Call = void (*)(const Listener& listener, Args... args);
  // Plain data, moved as bytes: adding and removing listeners moves no handler.
  struct Listener {
    Key key;
    Call call = nullptr;   // none once removed
    Held* held = nullptr;  // owned; let go with the listener's removal
    bool removed() const { return call == nullptr; }
  };
  template <class C>
  static void CallOperation(const Listener& listener, Args... args) {
    void (C::*operation)(Args...) = nullptr;
    std::memcpy(&operation, listener.key.operation.data(), sizeof(operation));
    C* object = const_cast<C*>(static_cast<const C*>(listener.key.object));
    (object->*operation)(args...);
  }
  static void CallHandler(const Listener& listener, Args... args) { listener.held->handler(args...); }

  static Held* MakeHeld(Handler&& handler, std::shared_ptr<void>&& owner) {
    Held* held = platform::PooledAllocator<Held>().allocate(1);
    return new (held) Held{std::move(handler), std::move(owner)};
  }
  // Most listeners hold nothing: only the check is in line.
  static void FreeHeld(Listener& listener) noexcept {
    if (listener.held) DestroyHeld(std::exchange(listener.held, nullptr));
  }
  [[gnu::noinline]] static void DestroyHeld(Held* held) noexcept {
    held->~Held();
    platform::PooledAllocator<Held>().deallocate(held, 1);
  }

  static constexpr size_t kFirstRoom = 4;
  static constexpr size_t kUnplaced = ~size_t{0};
  struct State {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // What the listeners held goes in the order a plain destruction of the members would take.
    ~State() {
      if (added)
        for (Listener& l : *added) FreeHeld(l);
      for (Listener& l : listeners) FreeHeld(l);
    }
    // In the order added. A listener removed between raises may stay as an empty, removed slot
    // (never the last one), so that the usual removal of a late listener moves nothing; the
    // slots are reclaimed when the room runs out.
    std::vector<Listener, platform::PooledAllocator<Listener>> listeners;
    // Added while raising; a deque keeps running listeners in place. Made only when needed:
    // an empty deque costs two allocations, and most events never take a listener mid-raise.
    std::unique_ptr<std::deque<Listener>> added;
    // Removed slots in `listeners`.
    size_t dead = 0;
    int raising = 0;
    // A raise marked or added listeners, or its event went away: the last raise to end puts them
    // in order, or frees them. Most raises change nothing and have nothing to settle.
    bool unsettled = false;
    // One of `listeners` marked during the raise held something, to let go as it settles; most
    // hold nothing.
    bool markedHolds = false;
    // Its event went away during a raise: the last raise to end frees it.
    bool orphaned = false;
    bool HasAdded() const { return added && !added->empty(); }
  };
  struct StateDelete {
    void operator()(State* state) const noexcept {
      state->~State();
      platform::PooledAllocator<State>().deallocate(state, 1);
    }
  };
  using StatePtr = std::unique_ptr<State, StateDelete>;
  static StatePtr NewState() { return StatePtr(new (platform::PooledAllocator<State>().allocate(1)) State()); }

  // The end of a raise that has more to do than to end: nested, or changed on the way.
  [[gnu::noinline]] static void EndRaise(State& state, Args... args) {
    if (state.raising > 1 && state.added) {
      // Nested: those the outer raise added are due now; they stand still in their deque.
      std::deque<Listener>& added = *state.added;
      const size_t count = added.size();
      for (size_t i = 0; i < count; ++i)
        if (!added[i].removed()) added[i].call(added[i], args...);
    }
    if (--state.raising > 0) return;
    if (state.orphaned)
      StateDelete()(&state);
    else if (state.unsettled)
      Settle(state);
  }

  // Where the listener went in `listeners`; unplaced when it waits for the raise to end.
  size_t Push(const Key& key, Call call, Held* held) {
    // The usual case, kept short: between raises, with room to spare.
    if (State* state = state_.get(); state && state->raising == 0) [[likely]] {
      auto& listeners = state->listeners;
      const size_t slot = listeners.size();
      if (slot != listeners.capacity()) {
        listeners.push_back({key, call, held});
        return slot;
      }
    }
    return PushSlow(key, call, held);
  }
  [[gnu::noinline]] size_t PushSlow(const Key& key, Call call, Held* held) {
    if (!state_) state_ = NewState();
    State& state = *state_;
    if (state.raising > 0) [[unlikely]] {
      if (!state.added) state.added = std::make_unique<std::deque<Listener>>();
      state.added->push_back({key, call, held});
      state.unsettled = true;
      return kUnplaced;
    }
    auto& listeners = state.listeners;
    if (listeners.size() == listeners.capacity()) {
      if (state.dead > 0)
        CloseUp(state);  // out of room with removed slots to spare: use them rather than grow
      else if (listeners.capacity() == 0)
        listeners.reserve(kFirstRoom);  // most events keep a handful
    }
    listeners.push_back({key, call, held});
    return listeners.size() - 1;
  }
  // A held listener only moves towards the front (closing up), and any older one of the same
  // holder stands before it: looking back from its slot finds it first.
  static Listener* FindHeld(State& state, const Ticket& ticket) {
    auto& listeners = state.listeners;
    // Most are still where they were placed.
    if (ticket.slot < listeners.size()) {
      Listener& l = listeners[ticket.slot];
      if (!l.removed() && l.key == ticket.key) return &l;
    }
    size_t i = std::min(ticket.slot, listeners.size());
    while (i > 0) {
      Listener& l = listeners[--i];
      if (!l.removed() && l.key == ticket.key) return &l;
    }
    return nullptr;
  }
  // Removed during a raise, as one of `listeners`: it keeps its slot and what it holds until the
  // raise settles.
  static void Mark(State& state, Listener& l) {
    l.call = nullptr;
    ++state.dead;
    state.unsettled = true;
    state.markedHolds |= l.held != nullptr;
  }
  // One of those added during the raise, which all let go of what they hold as it settles.
  static void MarkAdded(State& state, Listener& l) {
    l.call = nullptr;
    state.unsettled = true;
  }
  // A ticket's listener that holds something, or has moved from its slot.
  [[gnu::noinline]] static void RemoveMoved(State& state, const Ticket& ticket) {
    Listener* l = FindHeld(state, ticket);
    if (!l) return;
    l->call = nullptr;
    ++state.dead;  // counted first: what it held may use the event as it goes
    FreeHeld(*l);
    TrimDead(state);
    CloseUpIfSparse(state);
  }
  [[gnu::noinline]] static void MarkHeld(State& state, const Ticket& ticket) {
    // An unplaced one may still wait among those added during a raise, the newest of all.
    if (ticket.slot == kUnplaced && state.added)
      for (auto it = state.added->rbegin(); it != state.added->rend(); ++it)
        if (!it->removed() && it->key == ticket.key) return MarkAdded(state, *it);
    if (Listener* l = FindHeld(state, ticket)) Mark(state, *l);
  }
  template <class Predicate>
  void Drop(Predicate matches) {
    if (!state_) return;
    State& state = *state_;
    if (state.raising == 0) {
      // Emptied where they stand: a removal moves none of the others.
      // A removed slot keeps its key: the key is asked first, as most listeners are not the one.
      // Walked by place, and counted before a hold goes: a release may change the list (one it
      // adds stays).
      size_t dropped = 0;
      Listener* listeners = state.listeners.data();
      const size_t count = state.listeners.size();
      for (size_t i = 0, end = count; i < end; ++i)
        if (Listener& l = listeners[i]; matches(l) && !l.removed()) {
          l.call = nullptr;
          ++dropped;
          if (l.held) {
            state.dead += std::exchange(dropped, 0);
            DestroyHeld(std::exchange(l.held, nullptr));
            listeners = state.listeners.data();
            end = std::min(count, state.listeners.size());
          }
        }
      state.dead += dropped;
      TrimDead(state);
      CloseUpIfSparse(state);
      return;
    }
    // Marked only: the raise under way may be inside one of them.
    for (Listener& l : state.listeners)
      if (!l.removed() && matches(l)) Mark(state, l);
    if (state.added)
      for (Listener& l : *state.added)
        if (!l.removed() && matches(l)) MarkAdded(state, l);
  }
  // Those marked in a raise hold on until it settles, and a release settling it may close up
  // or trim: the slots dropped let go first, in order, and the list is walked by place.
  [[gnu::noinline]] static void CloseUp(State& state) {
    for (size_t i = 0; i < state.listeners.size(); ++i)
      if (state.listeners[i].removed()) FreeHeld(state.listeners[i]);
    std::erase_if(state.listeners, [](const Listener& l) { return l.removed(); });
    state.dead = 0;
  }
  // A long list churned in its middle would otherwise be walked through more empty slots than
  // listeners: past a quarter empty, it is closed up. A short one is cheaper to walk than to close.
  static void CloseUpIfSparse(State& state) {
    if (state.dead >= kSparseFrom && state.dead * 4 > state.listeners.size()) CloseUp(state);
  }
  static constexpr size_t kSparseFrom = 16;
  // Removed slots at the end go at once: none is ever left last.
  static void TrimDead(State& state) {
    auto& listeners = state.listeners;
    while (!listeners.empty() && listeners.back().removed()) {
      if (listeners.back().held) [[unlikely]]
        return LetGoAndTrim(state);
      listeners.pop_back();
      --state.dead;
    }
  }
  // Some still hold, marked in a raise whose settling runs a release that removes others.
  [[gnu::noinline]] static void LetGoAndTrim(State& state) {
    size_t from = state.listeners.size();
    while (from > 0 && state.listeners[from - 1].removed()) --from;
    for (size_t i = from; i < state.listeners.size(); ++i)
      if (state.listeners[i].removed()) FreeHeld(state.listeners[i]);
    TrimDead(state);
  }
  // In line in the end of the raise, its only caller.
  [[gnu::always_inline]] static void Settle(State& state) {
    state.unsettled = false;
    // Those removed during the raise let go of what they held now, in their order: first the
    // listeners, then those added. Those removed before it hold nothing already. A release may
    // use the event again, so the lists are walked by place.
    if (state.markedHolds) {
      Listener* listeners = state.listeners.data();
      for (size_t i = 0, end = state.listeners.size(); i < end; ++i)
        if (listeners[i].removed() && listeners[i].held) {
          FreeHeld(listeners[i]);
          listeners = state.listeners.data();
          end = state.listeners.size();
        }
      state.markedHolds = false;
    }
    if (state.HasAdded()) {
      std::deque<Listener>& added = *state.added;
      bool holds = false;  // among those removed as soon as added; most hold nothing
      for (Listener& l : added)
        if (!l.removed()) {
          if (state.listeners.size() == state.listeners.capacity() && state.dead > 0) CloseUp(state);
          state.listeners.push_back(std::exchange(l, Listener{}));
        } else {
          holds |= l.held != nullptr;
        }
      if (holds)
        for (size_t i = 0; i < added.size(); ++i) FreeHeld(added[i]);
      added.clear();
    }
    TrimDead(state);
    CloseUpIfSparse(state);
  }
  // Lets the listeners go, or leaves them to the raise walking them.
  void Release() noexcept {
    if (state_ && state_->raising > 0) {
      state_->orphaned = true;
      state_->unsettled = true;  // so that the raise's end looks
      (void)state_.release();
    }
    state_.reset();
  }
  StatePtr Snapshot() const {
    if (!state_) return nullptr;
    StatePtr copy = NewState();
    copy->listeners.reserve(Count());
    const auto take = [&](const Listener& l) {
      if (l.removed()) return;
      Held* held = l.held ? MakeHeld(Handler(l.held->handler), std::shared_ptr<void>(l.held->owner)) : nullptr;
      copy->listeners.push_back({l.key, l.call, held});
    };
    for (const Listener& l : state_->listeners) take(l);
    if (state_->added)
      for (const Listener& l : *state_->added) take(l);
    return copy;
  }

  // Owned alone; a raise walks it through a plain pointer, so raising copies no shared owner.
  StatePtr state_;
  uint64_t lastTag_ = 0;
};

}  // namespace Battle
