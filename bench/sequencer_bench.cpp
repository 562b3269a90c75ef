// One frame of 1,000 playing position tweens of mixed easings against the floor of the same
// easings and transform writes called directly. Both report the allocations per iteration,
// which should be none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "sequencer/FMath.h"
#include "sequencer/FTweenPosition.h"

namespace {
std::size_t allocations = 0;
}  // namespace

// Replaces the global allocator for the whole program, so allocations made inside the engine and
// the standard library through plain new are counted too. A size of 0 is raised to 1 because
// malloc(0) may return null, which would be taken here for a failed allocation.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Must stay paired with the malloc above: memory from the replaced new has to go back through
// free, in the sized form as well.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using sequencer::FMath;
using sequencer::FTWEENTYPE;

constexpr float kFrame = 1.0F / 60;

// Walks through the easings in turn, wrapping at the count. Both benchmarks pass the same index
// here and to To, so object i gets the same easing and target in each.
FTWEENTYPE TypeOf(int64_t i) { return static_cast<FTWEENTYPE>(i % FMath::kTweenTypeCount); }
engine::Vector3 To(int64_t i) { return {static_cast<float>(i % 7), 1, static_cast<float>(i % 5)}; }

// The caller takes the count just before its loop, so set-up is left out; kAvgIterations then
// divides the difference by the number of iterations.
void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

void BM_TweenFrame(benchmark::State& state) {
  engine::World::Reset();
  for (int64_t i = 0; i < state.range(0); ++i) {
    auto* tween = engine::SceneObject::Create("moved")->AddComponent<sequencer::FTweenPosition>();
    tween->tweenType = TypeOf(i);
    tween->to = To(i);
    // Ten seconds is 600 frames of 1/60, and the loop flag keeps the tweens moving however many
    // iterations the library chooses to run.
    tween->duration = 10;
    tween->loop = true;
    tween->Play();
  }
  engine::FrameDriver::Step(kFrame);  // every Start runs
  engine::FrameDriver::Step(kFrame);
  // Taken after the two warm-up frames, so that what starting the tweens allocates is not charged
  // to the steady frame.
  const std::size_t before = allocations;
  for (auto _ : state) engine::FrameDriver::Step(kFrame);
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_TweenFrame)->Arg(1000);

void BM_EaseCalls(benchmark::State& state) {
  engine::World::Reset();
  std::vector<engine::Transform*> transforms;
  for (int64_t i = 0; i < state.range(0); ++i) transforms.push_back(engine::SceneObject::Create("moved")->GetTransform());
  float elapsed = 0;
  const std::size_t before = allocations;
  for (auto _ : state) {
    elapsed += kFrame;
    // Subtracting, not zeroing, carries the overshoot into the next round. A step is far shorter
    // than 10, so one subtraction is enough and t stays below 1.
    if (elapsed >= 10) elapsed -= 10;
    const float t = elapsed / 10;
    for (size_t i = 0; i < transforms.size(); ++i) {
      const auto n = static_cast<int64_t>(i);
      transforms[i]->SetLocalPosition(FMath::TweenVec3(TypeOf(n), engine::Vector3::zero, To(n), t));
    }
    // Makes the compiler treat the written positions as observed, so the writes cannot be
    // optimised away.
    benchmark::ClobberMemory();
  }
  ReportAllocations(state, before);
  state.SetItemsProcessed(state.iterations() * state.range(0));
  engine::World::Reset();
}
BENCHMARK(BM_EaseCalls)->Arg(1000);

}  // namespace
