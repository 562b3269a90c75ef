#pragma once
// A multicast event whose listeners are known by who added them: removing a listener drops
// every registration of the same object and operation, so a component can re-register safely.
#include <array>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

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

  ListenerEvent() = default;
  // A copy has the listeners as they are, none of a raise under way.
  ListenerEvent(const ListenerEvent& other) : state_(other.Snapshot()), lastTag_(other.lastTag_) {}
  ListenerEvent& operator=(const ListenerEvent& other) {
    if (this != &other) {
      std::unique_ptr<State> copy = other.Snapshot();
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
    Push({KeyOf(object, operation), Handler(), false, &CallOperation<C>});
  }
  // Binds an operation of an object the event keeps alive for as long as it keeps the listener,
  // as a handler holding it would, but without the handler's own allocation.
  template <class C>
  Key Add(std::shared_ptr<C> owner, void (C::*operation)(Args...)) {
    const Key key = KeyOf(owner.get(), operation);
    Push({key, Handler(), false, &CallOperation<C>, std::move(owner)});
    return key;
  }
  void Add(const Key& key, Handler handler) { Push({key, std::move(handler)}); }
  // An anonymous listener: the key returned is the only way to remove it.
  Key Add(Handler handler) {
    Key key = KeyOf(this, ++lastTag_);
    Push({key, std::move(handler)});
    return key;
  }

  template <class C>
  void Remove(C* object, void (C::*operation)(Args...)) {
    Remove(KeyOf(object, operation));
  }
  void Remove(const Key& key) {
    Drop([&](const Listener& l) { return l.key == key; });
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
    size_t n = 0;
    for (const Listener& l : state_->listeners) n += l.removed ? 0 : 1;
    if (state_->added)
      for (const Listener& l : *state_->added) n += l.removed ? 0 : 1;
    return n;
  }

  // A listener added while raising is called from the next raise on (a raise nested in a
  // listener included); one removed while raising is not called after its removal. The
  // listeners are walked in place: a raise copies nothing.
  void Invoke(Args... args) const {
    if (!state_ || (state_->listeners.empty() && !state_->HasAdded())) return;
    // A listener may destroy or replace the event: the raise then frees the listeners it walks.
    State* state = state_.get();
    ++state->raising;
    const size_t count = state->listeners.size();
    for (size_t i = 0; i < count; ++i)
      if (!state->listeners[i].removed) state->listeners[i].Call(args...);
    if (state->raising > 1 && state->added) {
      // Nested: those the outer raise added are due now; they stand still in their deque.
      std::deque<Listener>& added = *state->added;
      const size_t count = added.size();
      for (size_t i = 0; i < count; ++i)
        if (!added[i].removed) added[i].Call(args...);
    }
    if (--state->raising > 0) return;
    if (state->orphaned)
      delete state;
    else if (state->unsettled)
      Settle(*state);
  }
  void operator()(Args... args) const { Invoke(args...); }

 private:
  using Operation = void (*)(const Key& key, Args... args);
  static constexpr size_t kFirstRoom = 4;
  struct Listener {
    Key key;
    Handler handler;
    bool removed = false;
    Operation operation = nullptr;  // set instead of the handler for an object's operation
    std::shared_ptr<void> owner;    // what the operation's object is kept alive by, if anything
    void Call(Args... args) const {
      if (operation)
        operation(key, args...);
      else
        handler(args...);
    }
  };
  template <class C>
  static void CallOperation(const Key& key, Args... args) {
    void (C::*operation)(Args...) = nullptr;
    std::memcpy(&operation, key.operation.data(), sizeof(operation));
    C* object = const_cast<C*>(static_cast<const C*>(key.object));
    (object->*operation)(args...);
  }
  struct State {
    std::vector<Listener> listeners;
    // Added while raising; a deque keeps running listeners in place. Made only when needed:
    // an empty deque costs two allocations, and most events never take a listener mid-raise.
    std::unique_ptr<std::deque<Listener>> added;
    int raising = 0;
    // A raise marked or added listeners: the last raise to end puts them in order. Most raises
    // change nothing and have nothing to settle.
    bool unsettled = false;
    // Its event went away during a raise: the last raise to end frees it.
    bool orphaned = false;
    bool HasAdded() const { return added && !added->empty(); }
  };

  void Push(Listener&& listener) {
    if (!state_) state_ = std::make_unique<State>();
    if (state_->raising > 0) {
      if (!state_->added) state_->added = std::make_unique<std::deque<Listener>>();
      state_->added->push_back(std::move(listener));
      state_->unsettled = true;
    } else {
      std::vector<Listener>& listeners = state_->listeners;
      // Room for a few at the first: most events keep a handful, and growing one at a time
      // moves every listener (and its handler) again at each step.
      if (listeners.capacity() == 0) listeners.reserve(kFirstRoom);
      listeners.push_back(std::move(listener));
    }
  }
  template <class Predicate>
  void Drop(Predicate matches) {
    if (!state_) return;
    if (state_->raising == 0) {
      std::erase_if(state_->listeners, matches);
      return;
    }
    for (Listener& l : state_->listeners)
      if (matches(l)) l.removed = state_->unsettled = true;
    if (state_->added)
      for (Listener& l : *state_->added)
        if (matches(l)) l.removed = state_->unsettled = true;
  }
  static void Settle(State& state) {
    state.unsettled = false;
    std::erase_if(state.listeners, [](const Listener& l) { return l.removed; });
    if (!state.added) return;
    for (Listener& l : *state.added)
      if (!l.removed) state.listeners.push_back(std::move(l));
    state.added->clear();
  }
  // Lets the listeners go, or leaves them to the raise walking them.
  void Release() noexcept {
    if (state_ && state_->raising > 0) {
      state_->orphaned = true;
      (void)state_.release();
    }
    state_.reset();
  }
  std::unique_ptr<State> Snapshot() const {
    if (!state_) return nullptr;
    auto copy = std::make_unique<State>();
    copy->listeners.reserve(state_->listeners.size() + (state_->added ? state_->added->size() : 0));
    for (const Listener& l : state_->listeners)
      if (!l.removed) copy->listeners.push_back({l.key, l.handler, false, l.operation, l.owner});
    if (state_->added)
      for (const Listener& l : *state_->added)
        if (!l.removed) copy->listeners.push_back({l.key, l.handler, false, l.operation, l.owner});
    return copy;
  }

  // Owned alone; a raise walks it through a plain pointer, so raising copies no shared owner.
  std::unique_ptr<State> state_;
  uint64_t lastTag_ = 0;
};

}  // namespace Battle
