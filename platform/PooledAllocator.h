#pragma once
// An allocator over the engine's size-class pool, for the many small records a reply makes and
// drops together (std::allocate_shared puts the record and its counts in one pooled block).
// Like the pool, it is for the engine's thread only.
#include <cstddef>
#include <new>

#include "engine/detail/FramePool.h"

namespace platform {

template <class T>
struct PooledAllocator {
  using value_type = T;

  PooledAllocator() noexcept = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= 16, "pooled blocks are 16-byte aligned");
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    return static_cast<T*>(engine::detail::AllocateFrame(n * sizeof(T)));
  }
  void deallocate(T* p, std::size_t n) noexcept { engine::detail::FreeFrame(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
