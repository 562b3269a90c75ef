// The in-house UI library's per-frame costs: 1,000 concurrent one-property animations, and a
// fling over a looping scroll list of 100 or 10,000 lines (the scroll area's inertia moves the
// content, the list follows through its change event, lines come into and go out of view, and
// pooled groups are lent and taken back, each shown item refreshed).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/library/KpScroll.h"
#include "ui/library/VyGUI.h"

namespace {

constexpr float kFrame = 1.0F / 60;

// One frame of 1,000 looping one-property animations, each on its own element, cycling
// through moves, scales, fades, turns and sizes with an eased curve.
void BM_Animations(benchmark::State& state) {
  engine::World::Reset();
  engine::RectTransform* root = engine::RectTransform::Create("Canvas");
  Kp::VyGUI::VyGUIAnimationInfo info(0.75F, 0);
  info.mEndAnimationProc = Kp::KpAnimation::EndAnimationProcKind::END_ANIM_LOOP;
  info.mEasingTypeKind = Kp::Easing::EasingTypeKind::EASING_TYPE_QUAD;
  info.mEasingInOutTypeKind = Kp::Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_INOUT;
  for (int i = 0; i < 1000; ++i) {
    Kp::VyGUI gui(engine::RectTransform::Create("Item", root)->GetSceneObject());
    switch (i % 5) {
      case 0: gui.AnimMoveX(0, 300, info); break;
      case 1: gui.AnimScale(engine::Vector2(1, 1), engine::Vector2(2, 2), info); break;
      case 2: gui.AnimFade(0, 1, info); break;
      case 3: gui.AnimRotateZ(0, 180, info); break;
      default: gui.AnimSize(engine::Vector2(100, 100), engine::Vector2(200, 50), info); break;
    }
  }
  engine::FrameDriver::Step(kFrame);  // first runs
  for (auto _ : state) engine::FrameDriver::Step(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
  engine::World::Reset();
}
BENCHMARK(BM_Animations)->Unit(benchmark::kMicrosecond);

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
