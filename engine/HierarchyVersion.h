#pragma once
// A count that grows whenever the membership of the scenes changes: an object placed, moved,
// taken out or reissued, its active state in the hierarchy changed, a component added or
// destroyed. Code that
// walks a subtree every frame for an answer that depends only on these (which renderers are
// below it) can keep the answer while the count stands still.
#include <cstdint>

namespace engine {

namespace detail {
// Read and moved inline: every change of the hierarchy and every subtree stamp reads it.
inline constinit uint64_t hierarchyVersion = 1;
inline void HierarchyChanged() { ++hierarchyVersion; }
}  // namespace detail

inline uint64_t HierarchyVersion() { return detail::hierarchyVersion; }

}  // namespace engine
