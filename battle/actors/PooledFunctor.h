#pragma once
// A base for a handler's functor too large for the handler's own storage: the handler's heap
// copy of it comes from the engine's pool rather than the global heap. Listeners made and
// dropped a few times a turn then cost the pool's push and pop only.
#include <cstddef>

#include "platform/PooledAllocator.h"

namespace Battle {

struct PooledFunctor {
  static void* operator new(std::size_t size) { return platform::PooledAllocator<unsigned char>{}.allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept {
    platform::PooledAllocator<unsigned char>{}.deallocate(static_cast<unsigned char*>(p), size);
  }
};

}  // namespace Battle
