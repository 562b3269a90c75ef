#include "engine/detail/FramePool.h"
#include "engine/detail/FramePoolOrder.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <new>
#include <utility>
#include <vector>

#ifdef GAME_POOL_BYPASS
#include <sanitizer/asan_interface.h>
#elif defined(__linux__)
#include <sys/mman.h>
#define GAME_POOL_HUGE_BLOCKS 1
#endif

namespace engine::detail {
namespace {

// Classes large enough for the biggest components and routine frames a battle makes again and
// again: from the heap, such sizes are its slowest requests, and make it sweep its small free chunks.
constexpr std::size_t kStep = kFrameStep;
constexpr std::size_t kLargest = kLargestFrame;
constexpr std::size_t kClasses = kLargest / kStep;
constexpr std::size_t kBlockBytes = 64 * 1024;
#ifdef GAME_POOL_HUGE_BLOCKS
// Past the first 8 MiB, about what the address cache (TLB) covers in 4 KiB pages, blocks are
// 2 MiB on their own boundary and offered to the kernel for huge pages: a frame that walks more
// objects than that then misses the address cache once a block rather than once a page, and how
// fast the walk is no longer depends on where the pages happened to fall. A smaller pool keeps
// small blocks, whose scattered pages spread its lines over the caches' sets.
constexpr std::size_t kSmallBlocks = 8 * 1024 * 1024 / kBlockBytes;
constexpr std::size_t kHugeBlockBytes = 2 * 1024 * 1024;
#endif
// A class that never had more memory than this fits in a core's own cache in any order: a reset
// leaves its kept frames as they are, and pays nothing for it.
constexpr std::size_t kOrderedFrom = 1024 * 1024;
constexpr std::size_t kWordBits = 64;

// Plain data, as the kept frames are (FramePool.h): taking and giving back a frame tests no guard.
struct Pool {
  std::size_t made[kClasses];  // frames ever cut from blocks, a class: at least as many as it keeps
  uint64_t large[kClasses / kWordBits];  // a bit a class that has had kOrderedFrom bytes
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

// The pool's next block and its size, given the `count` of blocks it has.
std::pair<char*, std::size_t> NewBlock(std::size_t count) {
#ifdef GAME_POOL_HUGE_BLOCKS
  if (count >= kSmallBlocks) {
    // Twice the size mapped, then all but an aligned block given back.
    constexpr std::size_t size = kHugeBlockBytes;
    void* mapped = mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t block = (start + size - 1) & ~(size - 1);
    if (block != start) munmap(mapped, block - start);
    if (const uintptr_t rest = start + 2 * size - (block + size); rest != 0)
      munmap(reinterpret_cast<void*>(block + size), rest);
    madvise(reinterpret_cast<void*>(block), size, MADV_HUGEPAGE);  // advice: refused is fine
    return {reinterpret_cast<char*>(block), size};
  }
#else
  (void)count;
#endif
  return {static_cast<char*>(::operator new(kBlockBytes, std::align_val_t{64})), kBlockBytes};
}

// Out of line: the frame taken from a free list, the usual case, saves no registers for this.
[[gnu::noinline]] void* AllocateFromBlock(std::size_t bytes) {
  if (static_cast<std::size_t>(pool.end - pool.next) < bytes) {
    // What is left of the old block, less than the largest class, stays unused.
    std::vector<void*>& blocks = Blocks();
    blocks.reserve(blocks.size() + 1);
    const auto [block, size] = NewBlock(blocks.size());
    blocks.push_back(block);
    Poison(block, size);
    pool.next = block;
    pool.end = block + size;
  }
  void* frame = pool.next;
  pool.next += bytes;
  if (const std::size_t c = ClassOf(bytes); ++pool.made[c] * bytes >= kOrderedFrom)
    pool.large[c / kWordBits] |= uint64_t{1} << (c % kWordBits);
  Unpoison(frame, bytes);
  return frame;
}

// Sorts by address. The kept frames come mostly as a few runs, rising or falling (a world freed
// in the order it was made, on top of what the last ordering left): those are merged, anything
// else is sorted.
void SortByAddress(std::vector<FreeFrameNode*>& nodes) {
  constexpr std::size_t kMostRuns = 64;
  const std::less<FreeFrameNode*> below;
  std::vector<std::size_t> runs{0};  // where each run starts, and the end
  for (std::size_t i = 0; i < nodes.size();) {
    std::size_t j = i + 1;
    if (j < nodes.size() && below(nodes[j], nodes[i])) {
      while (j < nodes.size() && below(nodes[j], nodes[j - 1])) ++j;
      std::reverse(nodes.begin() + static_cast<std::ptrdiff_t>(i), nodes.begin() + static_cast<std::ptrdiff_t>(j));
    } else {
      while (j < nodes.size() && !below(nodes[j], nodes[j - 1])) ++j;
    }
    runs.push_back(j);
    if (runs.size() > kMostRuns + 1) {
      std::sort(nodes.begin(), nodes.end(), below);
      return;
    }
    i = j;
  }
  const auto at = [&nodes](std::size_t i) { return nodes.begin() + static_cast<std::ptrdiff_t>(i); };
  while (runs.size() > 2) {
    std::size_t kept = 1;
    for (std::size_t r = 0; r + 2 < runs.size(); r += 2, ++kept) {
      std::inplace_merge(at(runs[r]), at(runs[r + 1]), at(runs[r + 2]), below);
      runs[kept] = runs[r + 2];
    }
    if (runs.size() % 2 == 0) runs[kept++] = runs.back();  // an odd run out waits for the next pass
    runs.resize(kept);
  }
}

void OrderClass(std::size_t c) {
  static auto* scratch = new std::vector<FreeFrameNode*>;  // kept for its capacity, never destroyed
  std::vector<FreeFrameNode*>& nodes = *scratch;
  nodes.clear();
  for (FreeFrameNode* node = keptFrames[c]; node;) {
    nodes.push_back(node);
    Unpoison(node, sizeof(FreeFrameNode));
    FreeFrameNode* next = node->next;
    Poison(node, sizeof(FreeFrameNode));
    node = next;
  }
  SortByAddress(nodes);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    Unpoison(nodes[i], sizeof(FreeFrameNode));
    nodes[i]->next = i + 1 < nodes.size() ? nodes[i + 1] : nullptr;
    Poison(nodes[i], sizeof(FreeFrameNode));
  }
  keptFrames[c] = nodes.front();
}

}  // namespace

void OrderFreeFrames() {
  for (std::size_t word = 0; word < kClasses / kWordBits; ++word)
    for (uint64_t bits = pool.large[word]; bits != 0; bits &= bits - 1)
      if (const std::size_t c = word * kWordBits + static_cast<std::size_t>(std::countr_zero(bits)); keptFrames[c])
        OrderClass(c);
}

void* TakeFrame(std::size_t size) {
  if (size == 0 || size > kLargest) [[unlikely]]
    return ::operator new(size);
  const std::size_t c = ClassOf(size);
  const std::size_t bytes = (c + 1) * kStep;
  if (FreeFrameNode* node = keptFrames[c]) [[likely]] {
    Unpoison(node, bytes);
    keptFrames[c] = node->next;
    return node;
  }
  return AllocateFromBlock(bytes);
}

void GiveBackFrame(void* frame, std::size_t size) noexcept {
  if (size == 0 || size > kLargest) [[unlikely]] {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  auto* node = static_cast<FreeFrameNode*>(frame);
  node->next = keptFrames[c];
  keptFrames[c] = node;
  Poison(frame, (c + 1) * kStep);
}

}  // namespace engine::detail
