#pragma once
// An allocator over the engine's size-class pool, for the many small records a reply makes and
// drops together (std::allocate_shared puts the record and its counts in one pooled block).
// Like the pool, it is for the engine's thread only. Under the address sanitizer records take the
// global heap, as engine objects do (engine/Object.cpp), so that a leaked one is still reported.
#include <cstddef>
#include <new>

#include "engine/detail/FramePool.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_RECORD_POOL_OFF 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define GAME_RECORD_POOL_OFF 1
#endif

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
#ifdef GAME_RECORD_POOL_OFF
    return static_cast<T*>(::operator new(n * sizeof(T)));
#else
    return static_cast<T*>(engine::detail::AllocateFrame(n * sizeof(T)));
#endif
  }
  void deallocate(T* p, std::size_t n) noexcept {
#ifdef GAME_RECORD_POOL_OFF
    (void)n;
    ::operator delete(p);
#else
    engine::detail::FreeFrame(p, n * sizeof(T));
#endif
  }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace platform
