#include "engine/detail/FramePool.h"

#include <cstdint>
#include <new>
#include <vector>

#ifdef GAME_POOL_BYPASS
#include <sanitizer/asan_interface.h>
#endif

namespace engine::detail {
namespace {

// Classes of 16 bytes each up to kLargest; larger frames come from operator new. Large enough
// for the biggest components and routine frames a battle makes again and again: from the heap,
// such sizes are its slowest requests, and make it sweep its small free chunks.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kBlockBytes = 64 * 1024;

struct FreeFrameNode {
  FreeFrameNode* next;
};

// Plain data, set up before any code runs and never destroyed, as routines may outlive static
// destruction: taking and giving back a frame of a class tests no guard.
struct Pool {
  FreeFrameNode* free[kClasses];
  char* next;  // the unused rest of the newest block
  char* end;
};
constinit Pool pool{};

// Kept, so that leak checkers see the frames as reachable. Never destroyed, as the pool.
std::vector<void*>& Blocks() {
  static auto* blocks = new std::vector<void*>;
  return *blocks;
}

std::size_t ClassOf(std::size_t size) { return (size + kStep - 1) / kStep - 1; }

void Poison(void* p, std::size_t n) {
#ifdef GAME_POOL_BYPASS
  ASAN_POISON_MEMORY_REGION(p, n);
#else
  (void)p, (void)n;
#endif
}
void Unpoison(void* p, std::size_t n) {
#ifdef GAME_POOL_BYPASS
  ASAN_UNPOISON_MEMORY_REGION(p, n);
#else
  (void)p, (void)n;
#endif
}

// Out of line: the frame taken from a free list, the usual case, saves no registers for this.
[[gnu::noinline]] void* AllocateFromBlock(std::size_t bytes) {
  if (static_cast<std::size_t>(pool.end - pool.next) < bytes) {
    // What is left of the old block, less than the largest class, stays unused.
    std::vector<void*>& blocks = Blocks();
    blocks.reserve(blocks.size() + 1);
    char* block = static_cast<char*>(::operator new(kBlockBytes, std::align_val_t{64}));
    blocks.push_back(block);
    Poison(block, kBlockBytes);
    pool.next = block;
    pool.end = block + kBlockBytes;
  }
  void* frame = pool.next;
  pool.next += bytes;
  Unpoison(frame, bytes);
  return frame;
}

}  // namespace

void* AllocateFrame(std::size_t size) {
  if (size == 0 || size > kLargest) [[unlikely]]
    return ::operator new(size);
  const std::size_t c = ClassOf(size);
  const std::size_t bytes = (c + 1) * kStep;
  if (FreeFrameNode* node = pool.free[c]) [[likely]] {
    Unpoison(node, bytes);
    pool.free[c] = node->next;
    return node;
  }
  return AllocateFromBlock(bytes);
}

void FreeFrame(void* frame, std::size_t size) noexcept {
  if (size == 0 || size > kLargest) [[unlikely]] {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* node = static_cast<FreeFrameNode*>(frame);
  node->next = pool.free[c];
  pool.free[c] = node;
  Poison(frame, (c + 1) * kStep);
}

}  // namespace engine::detail
