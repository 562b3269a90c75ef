#pragma once
// A base for a handler's functor too large for the handler's own storage: the handler's heap
// copy of it comes from the engine's pool rather than the global heap. Listeners made and
// dropped a few times a turn then cost the pool's push and pop only.
#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/PooledAllocator.h"

namespace Battle {

struct PooledFunctor {
  static void* operator new(std::size_t size) { return platform::PooledAllocator<unsigned char>{}.allocate(size); }
  static void operator delete(void* p, std::size_t size) noexcept {
    platform::PooledAllocator<unsigned char>{}.deallocate(static_cast<unsigned char*>(p), size);
  }
};

// A lambda held the same way, for a handler that needs no functor of its own name.
template <class F>
struct PooledLambda : PooledFunctor {
  F call;
  template <class... Args>
  decltype(auto) operator()(Args&&... args) const {
    return call(std::forward<Args>(args)...);
  }
};

template <class F>
PooledLambda<std::decay_t<F>> Pooled(F&& f) {
  return {{}, std::forward<F>(f)};
}

}  // namespace Battle
