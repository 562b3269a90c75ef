// The per-frame cost of a fling over a looping scroll list of 100 or 10,000 lines: the scroll
// area's inertia moves the content, the list follows through its change event, lines come into
// and go out of view, and pooled groups are lent and taken back, each shown item refreshed.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/library/KpScroll.h"

namespace {

constexpr float kFrame = 1.0F / 60;

engine::RectTransform* TopLeftRect(const char* name, engine::Transform* parent, engine::Vector2 size) {
  engine::RectTransform* rt = engine::RectTransform::Create(name, parent);
  rt->SetAnchorMin(engine::Vector2(0, 1));
  rt->SetAnchorMax(engine::Vector2(0, 1));
  rt->SetPivot(engine::Vector2(0, 1));
  rt->SetSizeDelta(size);
  rt->SetLocalPosition(engine::Vector3::zero);
  return rt;
}

void BM_ScrollFling(benchmark::State& state) {
  engine::World::Reset();
  engine::Screen::SetResolution(720, 1280, true);
  const engine::Vector2 field(720, 1280);
  engine::RectTransform* root = engine::RectTransform::Create("List");
  root->SetPivot(engine::Vector2(0, 1));
  root->SetSizeDelta(field);
  root->SetPosition(engine::Vector3(0, 1280, 0));
  TopLeftRect("TouchFilter", root, field);
  engine::RectTransform* group = TopLeftRect("ScrollGroup", root, field);
  engine::RectTransform* content = TopLeftRect("ItemGroup", group, field);
  auto* area = group->GetSceneObject()->AddComponent<engine::ScrollRect>();
  area->SetContent(content);

  engine::SceneObject* cell = engine::SceneObject::CreateTemplate("Cell");
  auto* cellRect = cell->AddComponent<engine::RectTransform>();
  cellRect->SetPivot(engine::Vector2(0, 1));
  cellRect->SetSizeDelta(engine::Vector2(720, 120));

  auto* scroll = root->GetSceneObject()->AddComponent<Kp::KpScroll>();
  scroll->ScrollItemTemplate = cell;
  scroll->ScrollLoop = true;
  scroll->Padding = engine::Vector2(0, 8);
  scroll->ScrollItemVal = static_cast<int>(state.range(0));
  area->onValueChanged().AddListener([scroll](engine::Vector2) { scroll->ChangeScrollPosition(); });
  int64_t refreshed = 0;
  scroll->RefreshItem.AddListener([&refreshed](int index, int, engine::SceneObject*, Kp::KpScroll*) { refreshed += index; });
  scroll->StartRoutine(scroll->Initialize());
  engine::FrameDriver::Step(kFrame);
  if (!scroll->IsInitialized()) {
    state.SkipWithError("the list did not initialize");
    return;
  }

  int64_t frames = 0;
  for (auto _ : state) {
    // Flicked again whenever the inertia has slowed it down.
    if (std::fabs(area->Velocity().y) < 2000) area->SetVelocity(engine::Vector2(0, 6000));
    engine::FrameDriver::Step(kFrame);
    ++frames;
  }
  benchmark::DoNotOptimize(refreshed);
  state.counters["lines"] = static_cast<double>(state.range(0));
  state.counters["scrolled/frame"] = static_cast<double>(scroll->GetPosition()) / static_cast<double>(frames);
  engine::World::Reset();
}
BENCHMARK(BM_ScrollFling)->Arg(100)->Arg(10000);

}  // namespace
