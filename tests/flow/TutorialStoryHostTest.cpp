// The tutorial's first story through the lobby's real scenario host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ISceneChangeState.h"
#include "app/ISceneScenario.h"
#include "app/IStartupReadiness.h"
#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/TutorialManager.h"
#include "outgame/lobby/IScenarioScriptManager.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/SceneScenario.h"
#include "outgame/scenario/ScenarioPlayer.h"
#include "outgame/scenario/ScenarioScriptManager.h"
#include "outgame/scenario/ScenarioStage.h"
#include "tests/support/EngineTest.h"

namespace {

// Stands in for the real scene changer: it records each requested name and loads nothing, so the
// test decides when the scene actually comes up.
struct Changes : app::ISceneChangeState {
  std::vector<std::string> scenes;
  engine::Texture* renderTexture() const override { return nullptr; }
  bool isSceneReady() const override { return true; }
  void ChangeScene(const std::string& scene, float, bool) override { scenes.push_back(scene); }
  void ReportReady() override {}
};

struct Ready : app::IStartupReadiness {
  bool IsStartupReady() const override { return true; }
};

// Builds the least of the game that a tutorial story needs: one scenario row, the scenario scene's
// builder, and a startup object carrying the lobby services and the tutorial manager.
class TutorialStoryHostTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Application::SetIsPlaying(true);
    // Both services are in their slots before any component is added below, so whatever looks them
    // up while waking finds them.
    app::ServiceSlot<app::ISceneChangeState>::Set(changes);
    app::ServiceSlot<app::IStartupReadiness>::Set(std::make_shared<Ready>());
    auto group = std::make_shared<Master::Scenario>();
    auto row = std::make_shared<Master::mst_scenario>();
    row->id = 10;
    row->file_name = "tutorial_first";
    row->call_scene = static_cast<int32_t>(OutGame::ScenarioDefine::CallScene::Tutorial);
    row->option_id = 1;
    group->mst_scenario.push_back(row);
    Master::MasterData::SetScenario(group);
    // The builder runs when the test loads the scene, not here. The stage is built under the root
    // first, so it is already in place when SceneScenario is added.
    engine::SceneManager::RegisterScene(OutGame::SceneScenario::SCENE_NAME, [](engine::Scene&) {
      engine::SceneObject* root = engine::SceneObject::Create("ScenarioRoot");
      root->AddComponent<engine::RectTransform>();
      OutGame::ScenarioStage::Build(root->GetTransform());
      root->AddComponent<OutGame::SceneScenario>();
    });
    startup = engine::SceneObject::Create("GameApp");
    // Without this the LoadScene in the test would destroy the startup object, and the manager
    // pointer with it.
    engine::DontDestroyOnLoad(startup);
    startup->AddComponent<data::record::RecordBanker>();
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
    manager = startup->AddComponent<app::TutorialManager>();
  }
  void TearDown() override {
    // The master data is held statically and would outlast the fixture, so the row is withdrawn
    // before the next test.
    Master::MasterData::SetScenario(nullptr);
    EngineTest::TearDown();
  }

  std::shared_ptr<Changes> changes = std::make_shared<Changes>();
  engine::SceneObject* startup = nullptr;
  app::TutorialManager* manager = nullptr;
};

TEST_F(TutorialStoryHostTest, TheFirstStoryPlaysInTheScenarioSceneAndTheTutorialGoesOnAfterIt) {
  // The cast gives null both for an empty slot and for another implementation, so one assertion
  // covers the two cases.
  auto* player = dynamic_cast<OutGame::ScenarioPlayer*>(app::ServiceSlot<OutGame::IScenarioScriptManager>::Get());
  ASSERT_NE(player, nullptr) << "the lobby brings the scenario player";
  manager->PlayScenario1();
  EXPECT_EQ(changes->scenes, std::vector<std::string>{"SceneScenario"});
  EXPECT_EQ(manager->State(), app::TutorialManager::TutorialState::Scenario1);
  // The request above was merely recorded, so the load is done by hand; this is what runs the
  // registered builder.
  engine::SceneManager::LoadScene(OutGame::SceneScenario::SCENE_NAME);
  // The script is not among the bundles here: it ends at once, then the stage fades to black
  // over a second before the tutorial goes on.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_EQ(OutGame::ScenarioScriptManager::Instance()->state(), OutGame::ScenarioScriptManager::ScenarioState::Init);
  // Stops at the first step that leaves Scenario1. The limit of 120 steps turns a story that never
  // ends into a failed expectation instead of a hang.
  for (int i = 0; i < 120 && manager->State() == app::TutorialManager::TutorialState::Scenario1; ++i) Step();
  EXPECT_EQ(manager->State(), app::TutorialManager::TutorialState::InGame1);
}

}  // namespace
