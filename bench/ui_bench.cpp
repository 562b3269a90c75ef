// The cost of the extended input module's frame with one touch held over a canvas of 500
// graphics, against the UI raycast alone.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Application.h"
#include "engine/FrameDriver.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/input/ExtendedInputModule.h"

namespace {

constexpr float kFrame = 1.0F / 60;

// 100 cells in a 10 x 10 grid over a 1000 x 800 screen, each a chain of five nested images
// (500 graphics, five deep), the innermost a button.
void BuildCanvas() {
  engine::World::Reset();
  engine::Screen::SetResolution(1000, 800, true);
  engine::RectTransform* root = engine::RectTransform::Create("Canvas");
  root->GetSceneObject()->AddComponent<engine::Canvas>();
  root->GetSceneObject()->AddComponent<engine::GraphicRaycaster>();
  for (int cell = 0; cell < 100; ++cell) {
    engine::Transform* parent = root;
    for (int depth = 0; depth < 5; ++depth) {
      engine::RectTransform* rt = engine::RectTransform::Create("Node", parent);
      if (depth == 0) {
        rt->SetSizeDelta(engine::Vector2(100, 80));
        rt->SetAnchoredPosition(engine::Vector2(-450 + 100.0F * static_cast<float>(cell % 10),
                                                -360 + 80.0F * static_cast<float>(cell / 10)));
      } else {
        rt->SetAnchorMin(engine::Vector2::zero);
        rt->SetAnchorMax(engine::Vector2::one);
        rt->SetSizeDelta(engine::Vector2(-4, -4));
      }
      rt->GetSceneObject()->AddComponent<engine::Image>();
      if (depth == 4) rt->GetSceneObject()->AddComponent<engine::Button>();
      parent = rt;
    }
  }
}

void BM_InputModuleFrame(benchmark::State& state) {
  BuildCanvas();
  engine::SceneObject* host = engine::SceneObject::Create("GameApp");
  host->AddComponent<engine::EventSystem>();
  host->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
  engine::FrameDriver::Step(kFrame);  // the module becomes current
  engine::Input::BeginTouch(0, engine::Vector2(555, 445));
  engine::FrameDriver::Step(kFrame);  // the press
  for (auto _ : state) engine::FrameDriver::Step(kFrame);  // held: raycast, move, drag, hold step
  engine::World::Reset();
}
BENCHMARK(BM_InputModuleFrame);

void BM_RaycastOnly(benchmark::State& state) {
  BuildCanvas();
  std::vector<engine::RaycastResult> results;
  for (auto _ : state) {
    engine::GraphicRaycaster::RaycastAll(engine::Vector2(555, 445), results);
    benchmark::DoNotOptimize(results.data());
  }
  state.counters["hits"] = static_cast<double>(results.size());
  engine::World::Reset();
}
BENCHMARK(BM_RaycastOnly);

}  // namespace
