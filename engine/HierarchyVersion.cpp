/*
 * Counts changes up from 1; callers compare it with a saved count.
 */
#include "engine/HierarchyVersion.h"

namespace engine {

namespace {
uint64_t version = 1;
}

uint64_t HierarchyVersion() { return version; }

void detail::HierarchyChanged() { ++version; }

}  // namespace engine
