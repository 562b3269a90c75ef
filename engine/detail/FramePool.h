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

// Classes of 16 bytes each up to the largest; larger frames come from operator new.
inline constexpr std::size_t kFrameStep = 16;
inline constexpr std::size_t kLargestFrame = 2048;

struct FreeFrameNode {
  FreeFrameNode* next;
};
// The kept frames of each class, the last freed first. Plain data, set up before any code runs
// and never destroyed, as routines may outlive static destruction.
inline constinit FreeFrameNode* keptFrames[kLargestFrame / kFrameStep]{};

// What the inline take and give back below do not do themselves: sizes no class holds, a class
// with nothing kept, and everything under the address sanitizer, which poisons kept frames.
void* TakeFrame(std::size_t size);
void GiveBackFrame(void* frame, std::size_t size) noexcept;

// In line: a frame is taken and given back at every routine start, task and engine object,
// nearly always of a size known where it is asked for, and then from its class's list.
[[gnu::always_inline]] inline void* AllocateFrame(std::size_t size) {
#ifndef GAME_POOL_BYPASS
  if (size - 1 < kLargestFrame) [[likely]] {
    const std::size_t c = (size - 1) / kFrameStep;
    if (FreeFrameNode* node = keptFrames[c]) [[likely]] {
      keptFrames[c] = node->next;
      return node;
    }
  }
#endif
  return TakeFrame(size);
}
[[gnu::always_inline]] inline void FreeFrame(void* frame, std::size_t size) noexcept {
#ifndef GAME_POOL_BYPASS
  if (size - 1 < kLargestFrame) [[likely]] {
    auto* node = static_cast<FreeFrameNode*>(frame);
    const std::size_t c = (size - 1) / kFrameStep;
    node->next = keptFrames[c];
    keptFrames[c] = node;
    return;
  }
#endif
  GiveBackFrame(frame, size);
}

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
