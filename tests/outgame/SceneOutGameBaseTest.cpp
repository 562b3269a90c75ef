/*
 * Runs the lobby scene base class through a minimal derived scene, stepping the engine frame by
 * frame and then reading shared state: the input block, the menu and back button bindings, the
 * back key callback and the recorded scene changes. The fixture's ready flag decides whether the
 * base start routine finishes its wait, so cases about the waiting phase clear it before the scene
 * is made. Cases about input leave it alone, step two frames to get past the wait and then press
 * or click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/InputController.h"
#include "engine/Time.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/CurrentScene.h"
#include "outgame/lobby/SceneOutGameBase.h"
#include "tests/outgame/LobbyShellFixture.h"

namespace {

using OutGame::CurrentScene;
using OutGame::GlobalBackButton;
using OutGame::GlobalMenuButton;
using Change = OutGame::testing::ChangerLog::Change;

// A lobby scene that notes when its own start routine gets past the base one.
class TestScene : public OutGame::SceneOutGameBase<TestScene> {
 public:
  int64_t startEndedFrame = -1;
  int hooks = 0;
  int backs = 0;
  bool ownBack = false;

  // With ownBack unset the press falls through to the base behaviour, which the tutorial case
  // relies on. With it set the press is only counted, so no scene change is recorded.
  void OnPressBack() override {
    if (!ownBack) return SceneOutGameBase::OnPressBack();
    ++backs;
  }
  void OnChangeScene() override { ++hooks; }

 protected:
  // The frame is noted and Ready() called after the awaited base routine, so readiness is reported
  // only once that routine has ended. Until then startEndedFrame stays -1, a value no real frame
  // gives.
  engine::Routine StartAsync() override {
    co_await SceneOutGameBase::StartAsync();
    startEndedFrame = engine::Time::FrameCount();
    Ready();
  }
};

class SceneOutGameBaseTest : public OutGame::testing::LobbyShellTest {
 protected:
  TestScene* MakeScene() { return engine::SceneObject::Create("SceneTest")->AddComponent<TestScene>(); }
  // The real header and footer, hidden as start-up leaves them.
  static void MakeBars() {
    OutGame::CommonStatusBar::Create();
    ASSERT_TRUE(OutGame::CommonHeader::IsExist());
    ASSERT_TRUE(OutGame::CommonFooter::IsExist());
  }
  // Bit 1 of the transition state stands for fading in. Both bars must have it, so one bar alone
  // gives false.
  static bool BarsFadingIn() {
    return (OutGame::CommonHeader::Instance()->transitionState() & 1) != 0 &&
           (OutGame::CommonFooter::Instance()->transitionState() & 1) != 0;
  }
  // The callback is copied out and checked before the call. A failed ASSERT leaves only this
  // helper, and the calling test goes on to its own expectations.
  static void PressBackKey() {
    std::function<void()> key = app::EscapeButtonObserver::Callback();
    ASSERT_TRUE(key);
    key();
  }
};

TEST_F(SceneOutGameBaseTest, TheFirstLobbySceneShowsTheBarsOnlyOnceTheApplicationIsReady) {
  MakeMenu();
  MakeBars();
  startup->ready = false;
  TestScene* scene = MakeScene();
  EXPECT_EQ(TestScene::instance(), scene);
  Step(10);
  EXPECT_FALSE(BarsFadingIn());
  EXPECT_TRUE(OutGame::CommonHeader::Instance()->isFadedOut());
  EXPECT_FALSE(app::InputController::IsEnable());
  EXPECT_FALSE(scene->isInitialized());
  EXPECT_FALSE(GlobalMenuButton::hasOnChangeScene());
  EXPECT_FALSE(GlobalBackButton::hasOnPressBackButton());
  EXPECT_EQ(scene->startEndedFrame, -1);

  startup->ready = true;
  Step();
  // Taken after the step in which the application became ready. The start routine may end in this
  // frame or a later one, hence the lower bound below instead of equality.
  const int64_t readyFrame = engine::Time::FrameCount();
  EXPECT_TRUE(app::InputController::IsEnable());
  EXPECT_TRUE(CurrentScene::isInisialized());
  EXPECT_TRUE(GlobalMenuButton::hasOnChangeScene());
  EXPECT_TRUE(GlobalBackButton::hasOnPressBackButton());
  Step(2);
  EXPECT_GE(scene->startEndedFrame, readyFrame);
  EXPECT_EQ(changer->readies, 1);
  EXPECT_GT(OutGame::CommonHeader::Instance()->alpha(), 0.0F);
  EXPECT_GT(OutGame::CommonFooter::Instance()->alpha(), 0.0F);
}

TEST_F(SceneOutGameBaseTest, LaterScenesShowTheBarsAtTheirFirstFrameEvenBeforeTheirOwnSetUp) {
  MakeBars();
  // Marks the first lobby scene as already past. The bars then no longer wait for the application,
  // and neither does the end of the start routine; only the input block still does.
  CurrentScene::SetIsInisialized(true);
  startup->ready = false;
  TestScene* scene = MakeScene();
  const int64_t made = engine::Time::FrameCount();
  Step();
  EXPECT_TRUE(BarsFadingIn());
  Step();
  EXPECT_GE(scene->startEndedFrame, made);
  EXPECT_LE(scene->startEndedFrame, made + 2);
  EXPECT_FALSE(app::InputController::IsEnable());
  startup->ready = true;
  Step();
  EXPECT_TRUE(app::InputController::IsEnable());
}

TEST_F(SceneOutGameBaseTest, ASceneGoneBeforeTheApplicationIsReadyLeavesNoInputBlock) {
  startup->ready = false;
  TestScene* scene = MakeScene();
  Step(3);
  ASSERT_FALSE(app::InputController::IsEnable());
  // The waiting scene holds the input block and will never reach the point that lifts it, so its
  // destruction has to.
  engine::Destroy(scene->GetSceneObject());
  Step();
  EXPECT_TRUE(app::InputController::IsEnable());
}

TEST_F(SceneOutGameBaseTest, TheBindingsReachTheScenesHooksAndGoWithIt) {
  MakeMenu();
  TestScene* scene = MakeScene();
  scene->ownBack = true;
  Step(2);
  PressBackKey();
  EXPECT_EQ(scene->backs, 1);
  Step(40);
  Click(GlobalBackButton::Instance());
  EXPECT_EQ(scene->backs, 2);

  engine::Destroy(scene->GetSceneObject());
  Step();
  EXPECT_FALSE(app::EscapeButtonObserver::Callback());
  EXPECT_FALSE(GlobalMenuButton::hasOnChangeScene());
  EXPECT_FALSE(GlobalBackButton::hasOnPressBackButton());
}

TEST_F(SceneOutGameBaseTest, AGoneSceneLeavesTheBackKeyToWhoeverTookItSince) {
  TestScene* scene = MakeScene();
  Step(2);
  int other = 0;
  // Replaced while the scene is still alive. The dying scene must therefore leave a callback alone
  // that is no longer its own; clearing it blindly would make the press below fail.
  app::EscapeButtonObserver::SetCallback([&] { ++other; });
  engine::Destroy(scene->GetSceneObject());
  Step();
  PressBackKey();
  EXPECT_EQ(other, 1);
}

TEST_F(SceneOutGameBaseTest, TheBackKeyActsOnlyWithTheButtonTheModuleAndLiveInput) {
  struct Case {
    const char* name;
    bool button;
    bool moduleEnabled;
    bool inputLive;
    int backs;
  };
  for (const Case& c : {Case{"all there", true, true, true, 1}, Case{"no back button", false, true, true, 0},
                        Case{"module switched off", true, false, true, 0}, Case{"input blocked", true, true, false, 0}}) {
    SCOPED_TRACE(c.name);
    // The test framework calls SetUp once per test, not per loop pass, so each row resets the
    // world and sets it up again by hand.
    engine::World::Reset();
    SetUp();
    if (c.button) MakeMenu();
    TestScene* scene = MakeScene();
    scene->ownBack = true;
    Step(2);
    auto* module = BaseSystem::CustomEvents::ExtendedInputModule::instance();
    if (!c.moduleEnabled) module->SetEnabled(false);
    if (!c.inputLive) app::InputController::Disable();
    PressBackKey();
    EXPECT_EQ(scene->backs, c.backs);
    // Undoes the row's switches, so that the next row differs only by its own condition.
    if (!c.inputLive) app::InputController::Enable();
    module->SetEnabled(true);
  }
}

TEST_F(SceneOutGameBaseTest, TheDefaultBackGoesToTheBaseCampOnlyAfterTheTutorial) {
  MakeMenu();
  MakeScene();
  Step(2);
  player->tutorialDone = false;
  PressBackKey();
  Step(40);
  // Forty frames have passed since the press, so a late reaction to it would show here too.
  EXPECT_TRUE(changer->changes.empty());
  player->tutorialDone = true;
  PressBackKey();
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneBaseCamp", 1.0F, false}}));
}

TEST_F(SceneOutGameBaseTest, TheMenuRunsTheScenesHookBeforeItLeaves) {
  GlobalMenuButton* menu = MakeMenu();
  TestScene* scene = MakeScene();
  Step(2);
  Click(menu);
  Step(20);
  ClickSceneButton(menu, static_cast<int>(GlobalMenuButton::SceneNames::Deck));
  Step(20);
  EXPECT_EQ(scene->hooks, 1);
  EXPECT_EQ(changer->changes, (std::vector<Change>{{"SceneDeckEditor", 0.5F, false}}));
}

}  // namespace
