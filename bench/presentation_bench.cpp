// The battle presentation's per-frame work against bare counterparts run in the same binary:
// the clip-event relay over three clips of 20 events (one a layer: the engine plays one clip a
// layer) against a plain loop over the same 60 events; a transform pusher of 8 tracks against
// evaluating 16 curves, what its tracks evaluate; and a frame of animated actors with their
// motion parts against a frame of the same actors without animators. Each reports the
// allocations per iteration.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "bench/presentation/PresentationBenchWorld.h"
#include "engine/animation/AnimationCurve.h"
#include "platform/reactive/ReactiveProperty.h"

namespace {
std::size_t allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
std::size_t presentation_bench::Allocations() { return allocations; }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using presentation_bench::World;

constexpr int kLayers = 3;
constexpr int kEventsPerClip = 20;
constexpr int kFramesPerPass = 30;

void ReportAllocations(benchmark::State& state, std::size_t before) {
  state.counters["allocs/iter"] =
      benchmark::Counter(static_cast<double>(allocations - before), benchmark::Counter::kAvgIterations);
}

// --- the relay ---------------------------------------------------------------------------------

// One frame of the relay on three layers, each playing a clip of 20 events; a pass of 30
// frames, then the states are entered again.
void BM_RelayStateUpdate(benchmark::State& state) {
  World world(kLayers);
  World::Figure figure = world.AddActor(false);
  engine::Animator* animator = world.AddLayeredModel(figure.actor, "layer", kEventsPerClip);
  World::Step();
  std::vector<Battle::ActorStateMachineBehaviour*> relays;
  std::vector<engine::AnimatorStateInfo> infos;
  for (int layer = 0; layer < kLayers; ++layer) {
    for (engine::StateMachineBehaviour* b : animator->GetBehaviours("Slot0" + std::to_string(layer)))
      if (auto* relay = dynamic_cast<Battle::ActorStateMachineBehaviour*>(b); relay && relay->layer() == layer)
        relays.push_back(relay);
    infos.push_back(animator->GetCurrentAnimatorStateInfo(layer));
  }
  if (relays.size() != static_cast<size_t>(kLayers)) {
    state.SkipWithError("no relay on the slot states");
    return;
  }
  int frame = 0;
  const std::size_t before = allocations;
  for (auto _ : state) {
    const float t = static_cast<float>(frame + 1) / kFramesPerPass;
    for (int layer = 0; layer < kLayers; ++layer) {
      infos[static_cast<size_t>(layer)].normalizedTime = t;
      relays[static_cast<size_t>(layer)]->OnStateUpdate(*animator, infos[static_cast<size_t>(layer)], layer);
    }
    if (++frame == kFramesPerPass) {
      frame = 0;
      for (int layer = 0; layer < kLayers; ++layer)
        relays[static_cast<size_t>(layer)]->OnStateEnter(*animator, infos[static_cast<size_t>(layer)], layer);
    }
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_RelayStateUpdate);

// The same 60 events and frame windows in a bare loop: the floor of any relay.
void BM_ScanEvents(benchmark::State& state) {
  std::vector<std::unique_ptr<engine::AnimationClip>> clips;
  for (int layer = 0; layer < kLayers; ++layer)
    clips.push_back(presentation_bench::EventClip("layer" + std::to_string(layer), kEventsPerClip));
  int frame = 0;
  float last = 0;
  const std::size_t before = allocations;
  for (auto _ : state) {
    const float t = static_cast<float>(frame + 1) / kFramesPerPass;
    int passed = 0;
    for (const auto& clip : clips)
      for (const engine::AnimationEvent& e : clip->Events()) {
        const float at = e.time / clip->length();
        passed += last <= at && at < t ? e.intParameter : 0;
      }
    benchmark::DoNotOptimize(passed);
    last = t;
    if (++frame == kFramesPerPass) frame = 0, last = 0;
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_ScanEvents);

// --- the pusher --------------------------------------------------------------------------------

Battle::TransformPushTrack Track(int i) {
  Battle::TransformPushTrack t;
  t._kind = i % 2 ? Battle::TransformVectorKind::Rotation : Battle::TransformVectorKind::Position;
  t._offset = {static_cast<float>(i % 3), 0.5f, static_cast<float>(i % 5) - 2};
  t._startTime = 0.05f * static_cast<float>(i);
  t._duration = 0.6f;
  t._useCurve = true;
  t._curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  return t;
}

// One script-time step of a pusher of N tracks (half position, half rotation, eased), over a
// script second and again.
void BM_PusherStep(benchmark::State& state) {
  World world;
  World::Figure figure = world.AddActor(false);
  engine::RecordList<Battle::TransformPushTrack> tracks;
  for (int64_t i = 0; i < state.range(0); ++i) tracks.push_back(Track(static_cast<int>(i)));
  platform::reactive::ReactiveProperty<float> time{0.0f};
  figure.pusher->Activate(tracks, time);
  int frame = 0;
  const std::size_t before = allocations;
  for (auto _ : state) {
    figure.pusher->PushTransform(static_cast<float>(++frame) / kFramesPerPass);
    if (frame == kFramesPerPass) {
      frame = 0;
      figure.pusher->PushTransform(0.0f);
    }
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_PusherStep)->Arg(8);

// N evaluations of the same eased curve: what a pusher step of N/2 tracks asks of the curves.
void BM_CurveEvaluate(benchmark::State& state) {
  const engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  int frame = 0;
  const std::size_t before = allocations;
  for (auto _ : state) {
    float sum = 0;
    const float t = static_cast<float>(++frame) / kFramesPerPass;
    for (int64_t i = 0; i < state.range(0); ++i) sum += curve.Evaluate(t - 0.05f * static_cast<float>(i / 2));
    benchmark::DoNotOptimize(sum);
    if (frame == kFramesPerPass) frame = 0;
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_CurveEvaluate)->Arg(16);

// --- a frame -----------------------------------------------------------------------------------

// A frame of N actors whose models play a 20-event clip through the relay, with their motion
// parts, or (the stand-in) the same actors without animators.
void ActorsFrame(benchmark::State& state, bool animated) {
  World world;
  for (int64_t i = 0; i < state.range(0); ++i) world.AddActor(animated);
  World::Step(2);
  const std::size_t before = allocations;
  for (auto _ : state) World::Step();
  ReportAllocations(state, before);
}
void BM_MotionActorsFrame(benchmark::State& state) { ActorsFrame(state, true); }
void BM_StandInActorsFrame(benchmark::State& state) { ActorsFrame(state, false); }
BENCHMARK(BM_MotionActorsFrame)->Arg(8);
BENCHMARK(BM_StandInActorsFrame)->Arg(8);

}  // namespace
