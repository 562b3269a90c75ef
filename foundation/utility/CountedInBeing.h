#pragma once

namespace foundation {

// Counts the objects of `T` in being, for a type that most scenes have none of: while none is,
// no look-up can find one, and the caller asks nothing. A base of `T`, so every object of it
// and of its derived types is counted, copies included.
template <class T>
class CountedInBeing {
 public:
  static bool AnyInBeing() { return live_ > 0; }
  // With one in being, an answer found for it stands for as long as it does and stays findable.
  static int InBeing() { return live_; }

 protected:
  CountedInBeing() { ++live_; }
  CountedInBeing(const CountedInBeing&) { ++live_; }
  CountedInBeing& operator=(const CountedInBeing&) = default;
  ~CountedInBeing() { --live_; }

 private:
  static inline int live_ = 0;
};

}  // namespace foundation
