#pragma once
// A count moved by every edit of what an animator's step plans read from its own requests and
// from others: a clip's event list stamped anew, a controller's states, motions, transitions or
// slots changed, an animator's requests, bindings, behaviours or receivers. A plan made while the
// count stood at a value holds, as to these, while it stays there; what the count does not see
// (a clip's length and life, a quiet step's stamp, owner and slot) each step still checks.
#include <atomic>
#include <cstdint>

namespace engine::detail {

// Relaxed: lists may be stamped off the frame's thread, as their stamps are; a step only needs
// to see its own thread's edits.
inline constinit std::atomic<uint64_t> animationGeneration{1};
inline uint64_t AnimationGeneration() { return animationGeneration.load(std::memory_order_relaxed); }
inline void AnimationEdited() { animationGeneration.fetch_add(1, std::memory_order_relaxed); }

}  // namespace engine::detail
