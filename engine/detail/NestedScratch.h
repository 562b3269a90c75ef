#pragma once

#include <cstddef>
#include <deque>

namespace engine::detail {

// Working storage kept from one call to the next, so a hot path allocates nothing once warm.
// One `T` a nesting level: a call made from inside another's callbacks (a handler that delivers
// again, a receiver that steps an animator) takes the next level and leaves the outer one alone.
// Each type has a stack of its own. Main thread only.
template <class T>
class NestedScratch {
 public:
  // The outermost level, the one nearly every call takes, is found without the deque.
  NestedScratch() : item_(depth_ == 0 && outermost_ ? *outermost_ : Level(depth_)) { ++depth_; }
  ~NestedScratch() { --depth_; }
  NestedScratch(const NestedScratch&) = delete;
  NestedScratch& operator=(const NestedScratch&) = delete;

  T& operator*() const { return item_; }
  T* operator->() const { return &item_; }

 private:
  static T& Level(std::size_t depth) {
    static std::deque<T> levels;  // a deque keeps each level in place as it grows
    while (levels.size() <= depth) levels.emplace_back();
    T& level = levels[depth];
    if (depth == 0) outermost_ = &level;
    return level;
  }
  static inline std::size_t depth_ = 0;
  static inline T* outermost_ = nullptr;
  T& item_;
};

}  // namespace engine::detail
