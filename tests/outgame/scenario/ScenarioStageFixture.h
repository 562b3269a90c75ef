#pragma once
// A scenario stage on a canvas, a served script bundle and a recorder of the lines the run loop
// executes, frame by frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioStage.h"
#include "tests/support/EngineTest.h"
#include "tests/support/OneServedBundle.h"

namespace OutGame::testing {

class ScenarioStageTest : public engine::testing::EngineTest {
 protected:
  static constexpr const char* SCRIPT_BUNDLE = "scenario/scenariotext.bundle";

  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(engine::Vector2(1280, 720));
    manager = ScenarioStage::Build(root->GetTransform());
    Step();
  }

  // Serves `text` as the script "story" and starts it; returns once the script runs (or ended).
  void Begin(const std::string& text, bool skipEnable = false) {
    bundle = std::make_unique<test_support::OneServedBundle>(SCRIPT_BUNDLE, "story.txt", text);
    manager->StartRoutine(manager->BeginScript("story", [this] { ++ends; }, skipEnable));
    for (int i = 0; i < 30 && !bundle->Answer(); ++i) Step();
    for (int i = 0; i < 60 && manager->state() == ScenarioScriptManager::ScenarioState::Init && ends == 0; ++i) Step();
  }

  // Steps until the script ends (at most `frames`); each executed line with the frame it ran in,
  // counting from 1.
  struct Executed {
    int frame;
    int index;
  };
  std::vector<Executed> RunToEnd(int frames = 600, float frameTime = kFrame) {
    std::vector<Executed> executed;
    for (int frame = 1; frame <= frames && manager->state() != ScenarioScriptManager::ScenarioState::End; ++frame) {
      const bool willExecute = manager->state() == ScenarioScriptManager::ScenarioState::Execute;
      const int index = manager->commandIndex();
      Step(1, frameTime);
      if (willExecute && manager->state() != ScenarioScriptManager::ScenarioState::Execute)
        executed.push_back({frame, index});
    }
    return executed;
  }
  static std::vector<int> Indices(const std::vector<Executed>& executed) {
    std::vector<int> out;
    for (const Executed& e : executed) out.push_back(e.index);
    return out;
  }

  ScenarioScriptManager* manager = nullptr;
  std::unique_ptr<test_support::OneServedBundle> bundle;
  int ends = 0;
};

}  // namespace OutGame::testing
