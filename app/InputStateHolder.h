#pragma once

namespace app {

// Holds one input block (or one release) for its lifetime: request routines wrap their server
// calls in it. Disposing applies the opposite change once.
class InputStateHolder {
 public:
  enum class State { Disable = 0, Enable = 1 };

  explicit InputStateHolder(State state = State::Disable);
  ~InputStateHolder() { Dispose(); }
  InputStateHolder(const InputStateHolder&) = delete;
  InputStateHolder& operator=(const InputStateHolder&) = delete;
  InputStateHolder(InputStateHolder&& other) noexcept : _add(other._add) { other._add = 0; }
  InputStateHolder& operator=(InputStateHolder&&) = delete;

  void Dispose();

 private:
  int _add;  // +1 for a block held, -1 for a release held, 0 once disposed
};

}  // namespace app
