#pragma once
// Memory for the coroutine frames of routines. Frames of one size class sit side by side in
// large blocks, with no allocator header between them, so that resuming many routines walks
// memory in order and each frame takes as little of a cache line as it can. Freed frames are
// kept for the next of their class; the blocks are never given back. Like everything of the
// engine, routines are made and destroyed on the engine's thread. Engine objects and their
// links take their memory from here too (Object.cpp), so that freeing a dead subtree is cheap.
#include <cstddef>
#include <new>

#include "engine/AddressSanitizer.h"

// Under the address sanitizer, engine objects, tasks and pooled records take the global heap, so
// that a leaked one is still reported; the pool's own checks are the routine frames'.
#ifdef GAME_ADDRESS_SANITIZER
#define GAME_POOL_BYPASS 1
#endif

namespace engine::detail {

void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

// An allocator over the pool, for small blocks made and dropped in numbers
// (std::allocate_shared puts the object and its counts in one pooled block).
template <class T>
struct PoolAllocator {
  using value_type = T;

  PoolAllocator() noexcept = default;
  template <class U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    static_assert(alignof(T) <= 16, "pooled blocks are 16-byte aligned");
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
#ifdef GAME_POOL_BYPASS
    return static_cast<T*>(::operator new(n * sizeof(T)));
#else
    return static_cast<T*>(AllocateFrame(n * sizeof(T)));
#endif
  }
  void deallocate(T* p, std::size_t n) noexcept {
#ifdef GAME_POOL_BYPASS
    (void)n;
    ::operator delete(p);
#else
    FreeFrame(p, n * sizeof(T));
#endif
  }

  template <class U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine::detail
