/*
 * Checks what a press on the global back button or on a window's close button leads to. A back
 * press closes the top open window; with none open it goes to the scene's handler, then to the
 * button's next scene, then to the base camp. Results are read from two logs, the sounds played
 * and the scene changes asked for, which tests clear when earlier steps may have added to them. An
 * accepted back press locks the button for a while, so tests that press again must first let that
 * time pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/InputController.h"
#include "engine/Templates.h"
#include "net/services/NetServices.h"
#include "outgame/lobby/CommonCloseButton.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "tests/outgame/LobbyShellFixture.h"
#include "ui/OutOfWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace {

using OutGame::GlobalBackButton;
using OutGame::OutGameManager;
using Change = OutGame::testing::ChangerLog::Change;
using Played = std::vector<std::pair<std::string, int>>;

class BackAndCloseButtonsTest : public OutGame::testing::LobbyShellTest {
 protected:
  // The menu has to be made before the back button is fetched. The screen object stands for the
  // current scene and owns the handlers that tests register.
  void SetUp() override {
    LobbyShellTest::SetUp();
    MakeMenu();
    back = GlobalBackButton::Instance();
    screen = engine::SceneObject::Create("Screen");
    Step();
  }
  BaseSystem::UI::ZoomInPanel* OpenPanel(const char* name = "OptionPanel") {
    auto* panel = OutGameManager::InstantiateTemplate<BaseSystem::UI::ZoomInPanel>(name, OutGameManager::dialogParent());
    panel->Open();
    // Steps until the opening is done, with a limit of 120 so that a panel that never opens fails
    // the check below instead of hanging the run. That check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    for (int i = 0; i < 120 && !panel->isOpened(); ++i) Step();
    EXPECT_TRUE(panel->isOpened());
    return panel;
  }
  // Past the back button's half-second lock.
  static void PastTheLock() { Step(40); }

  GlobalBackButton* back = nullptr;
  engine::SceneObject* screen = nullptr;
};

TEST_F(BackAndCloseButtonsTest, BackClosesOnlyTheTopWindowAndASecondBackWithinHalfASecondIsIgnored) {
  int sceneBacks = 0;
  GlobalBackButton::SetOnPressBackButton([&] { ++sceneBacks; }, screen);
  BaseSystem::UI::ZoomInPanel* lower = OpenPanel("OptionPanel");
  BaseSystem::UI::ZoomInPanel* upper = OpenPanel("PurchaseHistoryPanel");
  sound->played.clear();
  Click(back);
  EXPECT_TRUE(upper->isClose());
  EXPECT_TRUE(lower->isOpened());
  EXPECT_EQ(sound->played, (Played{{"SE_SYS_CANCEL2", 3}}));
  // Five steps stay inside the lock that PastTheLock needs 40 to outlast. The second click is
  // dropped whole: no window closes and no second sound is logged.
  Step(5);
  Click(back);
  EXPECT_TRUE(lower->isOpened());
  EXPECT_EQ(sound->played.size(), 1u);
  EXPECT_EQ(sceneBacks, 0);

  PastTheLock();
  Click(back);
  EXPECT_TRUE(lower->isClose());
  EXPECT_EQ(sceneBacks, 0);
  // The lower window gets time to finish closing, so the next press finds no window and reaches
  // the scene's handler.
  Step(60);
  PastTheLock();
  Click(back);
  EXPECT_EQ(sceneBacks, 1);
}

TEST_F(BackAndCloseButtonsTest, WithoutAWindowTheBackActionFallsThroughItsTargetsInOrder) {
  struct Case {
    const char* name;
    bool handler;
    std::string nextScene;
    bool tutorialDone;
    int handled;
    std::vector<Change> changes;
  };
  // The cases share one button, so each one sets the handler, target and tutorial state anew. The
  // first also has a target, and its empty change list shows that the handler wins; the last two
  // differ only in tutorialDone, which decides whether the base camp is opened.
  for (const Case& c : {
           Case{"the scene's handler first", true, "SceneGasha", true, 1, {}},
           Case{"then its own target", false, "SceneGasha", true, 0, {{"SceneGasha", 1.0F, false}}},
           Case{"then the base camp", false, "", true, 0, {{"SceneBaseCamp", 1.0F, false}}},
           Case{"nothing in the tutorial", false, "", false, 0, {}},
       }) {
    SCOPED_TRACE(c.name);
    changer->changes.clear();
    int handled = 0;
    if (c.handler) GlobalBackButton::SetOnPressBackButton([&] { ++handled; }, screen);
    else GlobalBackButton::SetOnPressBackButton(nullptr);
    back->SetNextSceneName(c.nextScene);
    player->tutorialDone = c.tutorialDone;
    back->OnPressBack();
    EXPECT_EQ(handled, c.handled);
    EXPECT_EQ(changer->changes, c.changes);
    // Without this wait the next case's press would fall into the lock left by this one and be
    // ignored.
    PastTheLock();
  }
}

TEST_F(BackAndCloseButtonsTest, AHandlerGoesWithItsScene) {
  int handled = 0;
  GlobalBackButton::SetOnPressBackButton([&] { ++handled; }, screen);
  // The handler was registered with this object as its owner. Once the owner is destroyed the
  // press skips the handler and falls through to the base camp.
  engine::DestroyImmediate(screen);
  back->OnPressBack();
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneBaseCamp", 1.0F, false}}));
}

TEST_F(BackAndCloseButtonsTest, TheServerClientsSwitchDisablesTheRealButton) {
  int handled = 0;
  GlobalBackButton::SetOnPressBackButton([&] { ++handled; }, screen);
  Ostrel::Network::Services::ILobbyManager* lobby = Ostrel::Network::Services::NetServices::LobbyManager();
  ASSERT_NE(lobby, nullptr);
  // The switch is thrown through the network layer's interface, and the check on back shows that
  // it reaches the button in the menu.
  lobby->SetGlobalBackButtonDisabled(true);
  EXPECT_TRUE(back->isDisabled());
  back->OnPressBack();
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(sound->played.empty());
  // A disabled press takes no lock either.
  lobby->SetGlobalBackButtonDisabled(false);
  back->OnPressBack();
  EXPECT_EQ(handled, 1);
}

TEST_F(BackAndCloseButtonsTest, TheCloseButtonClosesTheNearestWindowAboveIt) {
  BaseSystem::UI::ZoomInPanel* outer = OpenPanel("OptionPanel");
  BaseSystem::UI::ZoomInPanel* inner = OpenPanel("PurchaseHistoryPanel");
  // Nesting the panels puts two windows above the close button. The footer between them is no
  // window, so the search has to pass it and then stop at inner, leaving outer open.
  inner->GetSceneObject()->GetTransform()->SetParent(outer->GetSceneObject()->GetTransform(), false);
  engine::RectTransform* holder = engine::RectTransform::Create("Footer", inner->GetSceneObject()->GetTransform());
  auto* close = OutGameManager::InstantiateTemplate<OutGame::CommonCloseButton>(OutGame::TEMPLATE_TYPE::CommonCloseButton,
                                                                              holder);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->seClipName(), "SE_SYS_CANCEL2");
  Step(3);
  sound->played.clear();
  Press(close);
  EXPECT_TRUE(inner->isClose());
  EXPECT_TRUE(outer->isOpened());
  EXPECT_EQ(sound->played, (Played{{"SE_SYS_CANCEL2", 3}}));
}

TEST_F(BackAndCloseButtonsTest, ACloseButtonOutsideAnyWindowOnlySounds) {
  // Placed straight on the overlay canvas, the button has no window among its parents; the press
  // still plays the cancel sound.
  auto* close = OutGameManager::InstantiateTemplate<OutGame::CommonCloseButton>(OutGame::TEMPLATE_TYPE::CommonCloseButton,
                                                                              OutGameManager::overlayCanvas());
  ASSERT_NE(close, nullptr);
  Step(3);
  Press(close);
  EXPECT_EQ(sound->played, (Played{{"SE_SYS_CANCEL2", 3}}));
  EXPECT_TRUE(close);
}

}  // namespace
