// The lobby's navigation as the running client wires it: the lobby below the scene changer
// changes scenes through the changer's slot, and the player-profile display id reaches the real
// other-menu dialog through the router the lobby manager installs.
#include <gtest/gtest.h>

#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "flow/SceneChanger.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "outgame/lobby/OtherMenuDialog.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/support/EngineTest.h"

namespace {

using app::SceneChanger;

class LobbyNavigationRouteTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SceneManager::RegisterScene("SceneBaseCamp", [](engine::Scene&) {});
    startup = engine::SceneObject::Create("GameApp");
    engine::DontDestroyOnLoad(startup);
    changer = startup->AddComponent<SceneChanger>();
    startup->AddComponent<app::TouchBlocker>();
  }
  engine::SceneObject* startup = nullptr;
  SceneChanger* changer = nullptr;
};

TEST_F(LobbyNavigationRouteTest, TheLobbysChangesAndReadyReportGoThroughTheChangersSlot) {
  engine::SceneObject::Create("GlobalMenu")->AddComponent<OutGame::GlobalMenuButton>();
  OutGame::GlobalMenuButton::ToBaseCamp();
  ASSERT_TRUE(changer->Enabled());
  EXPECT_EQ(changer->nextSceneName(), "SceneBaseCamp");
  app::ISceneChangeState* state = app::ServiceSlot<app::ISceneChangeState>::Get();
  for (int i = 0; i < 300 && !changer->isNextSceneLoaded() && changer->Enabled(); ++i) Step();
  Step(90);
  EXPECT_TRUE(changer->Enabled()) << "not immediate: the change waits for the scene's report";
  state->ReportReady();
  for (int i = 0; i < 120 && changer->Enabled(); ++i) Step();
  EXPECT_TRUE(state->isSceneReady());
}

TEST_F(LobbyNavigationRouteTest, ThePlayerProfileDisplayIdOpensTheRealOtherMenuWhoseListStillScrolls) {
  OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
  OutGame::OutGameManager::OverlayCanvasDialogParentCreate();
  SceneChanger::Next(GameDefine::DisplayID::PlayerProfile, 0, 0, true);
  auto* menu = OutGame::OutGameManager::dialogParent()->GetSceneObject()->GetComponentInChildren<OutGame::OtherMenuDialog>();
  ASSERT_NE(menu, nullptr);
  Step(2);
  EXPECT_TRUE(menu->isOpen());
  for (int i = 0; i < 120 && !menu->isOpened(); ++i) Step();
  ASSERT_TRUE(menu->isOpened());
  // The route adds the profile after the opening; the list still scrolls.
  EXPECT_TRUE(menu->scrollRect()->Enabled());
}

}  // namespace
