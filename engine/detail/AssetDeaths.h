#pragma once
// A count moved by every asset's death: destroyed, unloaded, or freed by its owner while alive.
// Whoever read that an asset lives may take it as living while the count stays.
#include <atomic>
#include <cstdint>

namespace engine::detail {

// Relaxed: an asset may be freed off the frame's thread; a reader needs its own thread's deaths.
inline constinit std::atomic<uint64_t> assetDeaths{0};
inline uint64_t AssetDeaths() { return assetDeaths.load(std::memory_order_relaxed); }
inline void AssetDied() { assetDeaths.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine::detail
