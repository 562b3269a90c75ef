// The in-house UI library's per-frame costs.
#include <benchmark/benchmark.h>

#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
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

}  // namespace
