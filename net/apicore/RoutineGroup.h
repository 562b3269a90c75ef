#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace ApiCore {

// Waits on several waitables one after another: each is polled until it stops asking to wait,
// then the next one starts on the following poll.
class RoutineGroup {
 public:
  using Waitable = std::function<bool()>;  // a keep-waiting check

  explicit RoutineGroup(std::vector<Waitable> routines) : routines_(std::move(routines)) {}

  bool KeepWaiting();
  std::size_t Index() const { return index_; }

 private:
  std::vector<Waitable> routines_;
  std::size_t index_ = 0;
};

}  // namespace ApiCore
