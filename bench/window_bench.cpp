// One window opened and closed through the dim backdrop, frames stepped until it is closed;
// and a take-and-return on a warm object pool.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/OutGameManager.h"
#include "ui/ObjectPool.h"
#include "ui/OutOfWindow.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/ZoomInPanel.h"

namespace {

constexpr float kFrame = 1.0F / 60;

void BM_OpenCloseWindow(benchmark::State& state) {
  engine::World::Reset();
  OutGame::OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform());
  engine::RectTransform* canvas = engine::RectTransform::Create("Canvas");
  canvas->GetSceneObject()->AddComponent<engine::Canvas>();
  engine::RectTransform* rt = engine::RectTransform::Create("Dialog", canvas);
  auto* window = rt->GetSceneObject()->AddComponent<BaseSystem::UI::ZoomInPanel>();
  window->SetSeClipName("");
  rt->GetSceneObject()->AddComponent<BaseSystem::UI::OutOfWindowAttacher>();
  // These frames are stepped before the counter and the timing begin, so settling after creation
  // is not part of the result.
  for (int i = 0; i < 3; ++i) engine::FrameDriver::Step(kFrame);
  int64_t frames = 0;
  for (auto _ : state) {
    window->Open();
    // Close is not called until the window reports itself open, so an iteration covers the full
    // opening and the full closing.
    while (!window->isOpened()) {
      engine::FrameDriver::Step(kFrame);
      ++frames;
    }
    window->Close();
    // Closed, detached, and the dim faded out and suspended.
    while (!window->isClosed() || BaseSystem::UI::OutOfWindow::Instance()->GetSceneObject()->ActiveSelf()) {
      engine::FrameDriver::Step(kFrame);
      ++frames;
    }
  }
  // Reported as the average number of frames for one opening and closing, which helps tell a
  // longer animation from a costlier frame.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  engine::World::Reset();
}
BENCHMARK(BM_OpenCloseWindow);

struct Vertex {
  float x = 0, y = 0, z = 0;
};

void BM_PoolTakeReturn(benchmark::State& state) {
  // clear() empties the vector but keeps its capacity, so a list that comes back from the pool can
  // take the next vertex without a new buffer.
  BaseSystem::UI::ObjectPool<std::vector<Vertex>> pool(nullptr, [](std::vector<Vertex>& v) { v.clear(); });
  // One take and return before the loop leaves a list in the pool, so creating it is not timed.
  pool.Release(pool.Get());
  for (auto _ : state) {
    std::vector<Vertex>* list = pool.Get();
    list->push_back({});
    benchmark::DoNotOptimize(list->data());
    pool.Release(list);
  }
}
BENCHMARK(BM_PoolTakeReturn);

}  // namespace
