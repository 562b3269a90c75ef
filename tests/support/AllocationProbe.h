#pragma once
#include <cstddef>

namespace engine::testing {

// Adds up the bytes allocated while it is open (one probe at a time), freed or not. The
// sanitizer allocator reports every allocation, so it only works in sanitized builds;
// Available() says whether it does.
class AllocationProbe {
 public:
  AllocationProbe();
  ~AllocationProbe();
  AllocationProbe(const AllocationProbe&) = delete;
  AllocationProbe& operator=(const AllocationProbe&) = delete;

  static bool Available();
  std::size_t Allocated() const;
};

}  // namespace engine::testing
