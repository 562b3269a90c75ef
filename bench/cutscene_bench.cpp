// One frame's sampling of a cut scene: six enabled keyframe timelines (position, rotation,
// scale, field of view, look-at point, move speed) of 50 or 5,000 keys each over a minute,
// sampled at 60 frames a second into one reused event list. The search moves forward from the
// last query, so the cost per frame should not grow with the number of keys; the event list
// keeps its storage, so a frame should not allocate (the counter shows allocations per frame,
// the re-sort after each wrap of the minute included).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "sequencer/CutScene.h"

namespace {

std::atomic<long> cutSceneBenchAllocations{0};

}  // namespace

void* operator new(std::size_t size) {
  cutSceneBenchAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kLength = 60;

template <class Timeline, class Make>
void Fill(Timeline& timeline, int keys, Make make) {
  timeline.enabled = true;
  for (int i = 0; i < keys; ++i) {
    const float t = kLength * static_cast<float>(i) / static_cast<float>(keys);
    timeline.keyframes.emplace_back(t, make(i));
  }
}

void BM_CutSceneSample(benchmark::State& state) {
  const int keys = static_cast<int>(state.range(0));
  sequencer::CutScene scene;
  scene.time = kLength;
  auto vector = [](int i) { return engine::Vector3(static_cast<float>(i), 1, 2); };
  auto number = [](int i) { return static_cast<float>(i % 90); };
  Fill(scene.transform.position, keys, vector);
  Fill(scene.transform.rotation, keys, vector);
  Fill(scene.transform.scale, keys, vector);
  Fill(scene.camera.fieldOfView, keys, number);
  Fill(scene.camera.lookAt, keys, vector);
  Fill(scene.camera.moveSpeed, keys, number);

  sequencer::CutSceneEvents events;
  events.reserve(16);
  float time = 0;
  const long before = cutSceneBenchAllocations.load();
  for (auto _ : state) {
    events.clear();
    benchmark::DoNotOptimize(scene.GetEvents(time, events));
    time += 1.0F / 60.0F;
    if (time >= kLength) time = 0;
  }
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(cutSceneBenchAllocations.load() - before) / static_cast<double>(state.iterations()));
  state.counters["events"] = static_cast<double>(events.size());
}
BENCHMARK(BM_CutSceneSample)->Arg(50)->Arg(5000);

}  // namespace
