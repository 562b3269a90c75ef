#pragma once
// A count that grows whenever the membership of the scenes changes: an object placed, moved or
// taken out, its active state in the hierarchy changed, a component added or destroyed. Code that
// walks a subtree every frame for an answer that depends only on these (which renderers are
// below it) can keep the answer while the count stands still.
#include <cstdint>

namespace engine {

uint64_t HierarchyVersion();

namespace detail {
void HierarchyChanged();
}

}  // namespace engine
