#pragma once
// An allocator over the engine's size-class pool, for the many small records a reply makes and
// drops together. Like the pool, it is for the engine's thread only.
#include "engine/detail/FramePool.h"

namespace platform {

template <class T>
using PooledAllocator = engine::detail::PoolAllocator<T>;

}  // namespace platform
