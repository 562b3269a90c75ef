#pragma once
// A count moved by every edit of what an animator's step plans read from its own requests and
// from others: a clip's event list stamped anew or its length set, a controller's states,
// motions, transitions or slots changed, an animator's requests, bindings, behaviours or
// receivers; and every asset's death (a clip's or a controller's among them). A plan made while
// the count stood at a value holds, as to these, while it stays there; what the count does not
// see (a quiet step's stamp, owner and slot) each step still checks.
#include <atomic>
#include <cstdint>

#include "engine/detail/AssetDeaths.h"

namespace engine::detail {

// Relaxed: lists may be stamped off the frame's thread, as their stamps are; a step only needs
// to see its own thread's edits.
inline constinit std::atomic<uint64_t> animationGeneration{1};
// Both counts only grow: their sum moves whenever either does.
inline uint64_t AnimationGeneration() { return animationGeneration.load(std::memory_order_relaxed) + AssetDeaths(); }
inline void AnimationEdited() { animationGeneration.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine::detail
