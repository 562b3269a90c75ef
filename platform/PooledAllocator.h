#pragma once
// An allocator over the engine's size-class pool, for the many small records a reply makes and
// drops together. Like the pool, it is for the engine's thread only.
#include <memory>
#include <utility>

#include "engine/detail/FramePool.h"

namespace platform {

template <class T>
using PooledAllocator = engine::detail::PoolAllocator<T>;

// A shared T from the pool, block and count together.
template <class T, class... A>
std::shared_ptr<T> MakePooled(A&&... args) {
  return std::allocate_shared<T>(PooledAllocator<T>{}, std::forward<A>(args)...);
}

}  // namespace platform
