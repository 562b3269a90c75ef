// The engine pool's kept frames: after an ordering they are handed out lowest address first,
// whatever order they were freed in, and none is lost or handed out twice. Only classes that
// have had a megabyte or more are ordered, so the cases below are that large.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/detail/FramePool.h"
#include "engine/detail/FramePoolOrder.h"
#include "tests/support/EngineTest.h"

#ifdef GAME_POOL_BYPASS
#include <sanitizer/asan_interface.h>
#endif

namespace {

using engine::SceneObject;
using engine::detail::AllocateFrame;
using engine::detail::FreeFrame;
using engine::detail::OrderFreeFrames;

// Frees `frames` in the order of `order` (indices into the frames sorted by address).
void FreeInOrder(std::vector<void*> frames, const std::vector<size_t>& order, size_t size) {
  std::sort(frames.begin(), frames.end(), std::less<void*>{});
  for (size_t i : order) FreeFrame(frames[i], size);
}

// `runs` runs over n places, rising or falling, the runs themselves taken in a shuffled order.
std::vector<size_t> Runs(size_t n, size_t runs, bool falling, uint32_t seed) {
  std::vector<std::vector<size_t>> parts(runs);
  for (size_t i = 0; i < n; ++i) parts[i * runs / n].push_back(i);
  std::mt19937 random(seed);
  std::shuffle(parts.begin(), parts.end(), random);
  std::vector<size_t> order;
  for (auto& part : parts) {
    if (falling) std::reverse(part.begin(), part.end());
    order.insert(order.end(), part.begin(), part.end());
  }
  return order;
}

struct FreeOrder {
  std::string name;
  std::vector<size_t> order;
};

TEST(FramePoolTest, KeptFramesComeBackLowestFirstWhateverOrderTheyWereFreedIn) {
  constexpr size_t kFrames = 1200;
  std::vector<size_t> shuffled(kFrames);
  std::iota(shuffled.begin(), shuffled.end(), 0);
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  const std::vector<FreeOrder> orders = {
      {"rising", Runs(kFrames, 1, false, 1)},
      {"falling", Runs(kFrames, 1, true, 1)},
      {"two rising runs", Runs(kFrames, 2, false, 2)},
      {"three falling runs", Runs(kFrames, 3, true, 3)},
      {"five rising runs", Runs(kFrames, 5, false, 4)},
      {"64 falling runs", Runs(kFrames, 64, true, 5)},
      {"65 rising runs", Runs(kFrames, 65, false, 6)},
      {"shuffled", shuffled},
  };
  // Sizes of two classes, either of which may also hold frames kept from before.
  for (const size_t size : {size_t{1000}, size_t{2000}}) {
    for (const FreeOrder& free : orders) {
      SCOPED_TRACE(free.name + ", " + std::to_string(size) + " bytes");
      std::vector<void*> frames;
      for (size_t i = 0; i < kFrames; ++i) frames.push_back(AllocateFrame(size));
      FreeInOrder(frames, free.order, size);
      OrderFreeFrames();
#ifdef GAME_POOL_BYPASS
      for (void* frame : frames) EXPECT_TRUE(__asan_address_is_poisoned(frame));
#endif
      // Until every one of ours is back, each frame comes from the ordered list: frames kept
      // from before may come in between, but all rise.
      std::set<void*> ours(frames.begin(), frames.end());
      std::vector<void*> taken;
      while (!ours.empty() && taken.size() < kFrames * 100) {
        void* frame = AllocateFrame(size);
        taken.push_back(frame);
        ours.erase(frame);
      }
      EXPECT_TRUE(ours.empty());
      for (size_t i = 1; i < taken.size(); ++i)
        ASSERT_GE(reinterpret_cast<uintptr_t>(taken[i]), reinterpret_cast<uintptr_t>(taken[i - 1]) + size) << i;
      for (void* frame : taken) FreeFrame(frame, size);
    }
  }
}

// Sizes are rounded up to classes of 16 bytes up to 2 KiB; a frame given back is the next one
// taken of its class, and of no other; larger sizes take the heap.
TEST(FramePoolTest, AFrameGivenBackIsTheNextTakenOfItsClassOnly) {
  struct Case {
    size_t freed;
    size_t taken;
    bool same;
  };
  const Case cases[] = {
      {1, 16, true},      {16, 1, true},      {16, 17, false},    {17, 32, true},    {33, 32, false},
      {2033, 2048, true}, {2047, 2032, false}, {2048, 2049, false}, {2049, 2048, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.freed) + " bytes given back, " + std::to_string(c.taken) + " taken");
    void* frame = AllocateFrame(c.freed);
    FreeFrame(frame, c.freed);
#ifdef GAME_POOL_BYPASS
    if (c.freed <= 2048) EXPECT_TRUE(__asan_address_is_poisoned(frame));
#endif
    void* next = AllocateFrame(c.taken);
    EXPECT_EQ(next == frame, c.same);
    FreeFrame(next, c.taken);
  }
}

class Ticker : public engine::Behaviour {
 protected:
  void Update() override {}
};

class FramePoolWorldTest : public engine::testing::EngineTest {};

// The frame's walk of its behaviours in creation order then walks memory in one direction.
TEST_F(FramePoolWorldTest, AWorldAfterAResetLiesInMemoryInTheOrderItIsMade) {
#ifdef GAME_POOL_BYPASS
  GTEST_SKIP() << "objects take the global heap under the address sanitizer";
#endif
  constexpr int kObjects = 12000;  // a megabyte of behaviours and more of objects
  const auto build = [] {
    std::vector<std::pair<SceneObject*, Ticker*>> made;
    for (int i = 0; i < kObjects; ++i) {
      SceneObject* o = SceneObject::Create("t");
      made.emplace_back(o, o->AddComponent<Ticker>());
    }
    return made;
  };
  auto first = build();
  Step();
  // Destroyed in a scrambled order over a few frames, then the rest with the world.
  std::shuffle(first.begin(), first.end(), std::mt19937(11));
  for (int i = 0; i < kObjects / 2; ++i) {
    engine::Destroy(first[static_cast<size_t>(i)].first);
    if (i % 1000 == 999) Step();
  }
  Step();
  engine::World::Reset();

  const auto second = build();
  for (size_t i = 1; i < second.size(); ++i) {
    ASSERT_LT(reinterpret_cast<uintptr_t>(second[i - 1].first), reinterpret_cast<uintptr_t>(second[i].first)) << i;
    ASSERT_LT(reinterpret_cast<uintptr_t>(second[i - 1].second), reinterpret_cast<uintptr_t>(second[i].second)) << i;
  }
}

}  // namespace
