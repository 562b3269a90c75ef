/*
 * The base rule accepts every change, and a subclass narrows it by overriding the one virtual
 * test. The direction rule compares both ends by value, so T needs operator==.
 */
#pragma once
// The rules that filter a state machine's changes.

namespace Battle {

template <class T>
class StateTransition {
 public:
  virtual ~StateTransition() = default;
  virtual bool IsValidTransition(const T& /*from*/, const T& /*to*/) const { return true; }

 protected:
  StateTransition() = default;
};

template <class T>
class StateTransitionAll : public StateTransition<T> {};

template <class T>
class StateTransitionDirection : public StateTransition<T> {
 public:
  StateTransitionDirection() = default;
  StateTransitionDirection(T from, T to) : from(std::move(from)), to(std::move(to)) {}

  const T& From() const { return from; }
  const T& To() const { return to; }
  // Built from "idle" and "run", it passes idle to run and refuses run to idle.
  bool IsValidTransition(const T& f, const T& t) const override { return f == from && t == to; }

  T from{};
  T to{};
};

}  // namespace Battle
