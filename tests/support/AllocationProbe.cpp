/*
 * Counts allocated bytes through a malloc hook of the address sanitizer; in builds without it the
 * count stays zero. The hook remains installed for the whole process. Opening and closing a probe
 * only switches a shared flag that the hook reads.
 */
#include "tests/support/AllocationProbe.h"

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GAME_PROBE_ALLOCATIONS 1
#include <sanitizer/allocator_interface.h>
#endif
#endif

namespace engine::testing {
namespace {

std::atomic<bool> recording{false};
std::atomic<std::size_t> allocated{0};

#ifdef GAME_PROBE_ALLOCATIONS
void OnMalloc(const volatile void*, std::size_t size) {
  if (recording.load(std::memory_order_relaxed)) allocated.fetch_add(size, std::memory_order_relaxed);
}
void OnFree(const volatile void*) {}

// The sanitizer takes a few hooks and never gives them back: one for the process.
bool Installed() {
  static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
  return installed;
}
#else
bool Installed() { return false; }
#endif

}  // namespace

AllocationProbe::AllocationProbe() {
  Installed();
  // Cleared before recording starts, so bytes from an earlier probe do not carry over.
  allocated = 0;
  recording = true;
}

AllocationProbe::~AllocationProbe() { recording = false; }

bool AllocationProbe::Available() { return Installed(); }

std::size_t AllocationProbe::Allocated() const { return allocated.load(); }

}  // namespace engine::testing
