/*
 * Checks the three places where user input is held back: the input module switched by
 * InputController, the invisible board shown by TouchBlocker, and the back key handled by
 * EscapeButtonObserver. The first two count Disable and Enable calls in static state and let input
 * through only when the count is exactly zero. InputController also keeps timed locks per object,
 * and the observer ignores presses for a while after one it has handled. The tests count time in
 * frames of a sixtieth of a second, and a fake behind the service slots records what the back key
 * causes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/IHelpDialogManager.h"
#include "app/ILobbyServices.h"
#include "app/ISignedInPlayer.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ITutorialFilter.h"
#include "app/IWindowStack.h"
#include "app/InputController.h"
#include "app/InputStateHolder.h"
#include "app/ServiceSlot.h"
#include "app/TouchBlocker.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/input/ExtendedInputModule.h"

namespace {

using app::EscapeButtonObserver;
using app::InputController;
using app::ServiceSlot;
using app::TouchBlocker;
using BaseSystem::CustomEvents::ExtendedInputModule;
using engine::Vector2;

// Adds an input module to the UI fixture, because InputController acts on whichever module has
// installed itself.
class InputBlockingTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::SceneObject* host = engine::SceneObject::Create("GameApp");
    host->AddComponent<engine::EventSystem>();
    module = host->AddComponent<ExtendedInputModule>();
  }
  ExtendedInputModule* module = nullptr;
};

TEST_F(InputBlockingTest, InputIsLiveOnlyAtZero) {
  InputController::Disable();
  InputController::Disable();
  // Two disables and one enable leave the counter at 1, so the module must still be off; nested
  // blocks each need their own release.
  InputController::Enable();
  EXPECT_FALSE(InputController::IsEnable());
  EXPECT_FALSE(module->Enabled());
  InputController::Enable();
  EXPECT_TRUE(module->Enabled());

  InputController::Enable();  // unbalanced: below zero blocks as well
  EXPECT_EQ(InputController::Counter(), -1);
  EXPECT_FALSE(module->Enabled());
  // Starts from -1, where one more Enable would only move further from zero; ForceEnable makes
  // input live without regard to the count.
  InputController::ForceEnable();
  EXPECT_TRUE(module->Enabled());
}

TEST_F(InputBlockingTest, AHolderBlocksForItsScope) {
  {
    // The default holder adds one block when constructed. The move hands that block to the second
    // holder, so the counter stays at 1 through the move and the Dispose, and falls to 0 when the
    // scope ends.
    app::InputStateHolder hold;
    EXPECT_FALSE(module->Enabled());
    app::InputStateHolder moved(std::move(hold));
    hold.Dispose();  // the moved-from holder owns nothing
    EXPECT_EQ(InputController::Counter(), 1);
  }
  EXPECT_TRUE(module->Enabled());
  InputController::Disable();
  {
    // This holder works the other way round: it takes the counter from 1 to 0 for its lifetime,
    // and Dispose puts the 1 back. The second Dispose and the destructor must add nothing, or the
    // final count would be above 1.
    app::InputStateHolder release(app::InputStateHolder::State::Enable);
    EXPECT_TRUE(module->Enabled());
    release.Dispose();
    release.Dispose();
    EXPECT_FALSE(module->Enabled());
  }
  EXPECT_EQ(InputController::Counter(), 1);
}

TEST_F(InputBlockingTest, ALockHoldsForRealTimeEvenWhenTheGameIsStopped) {
  engine::SceneObject* button = engine::SceneObject::Create("Button");
  // A time scale of zero stops game time, so a lock measured in scaled time would never run out
  // here.
  engine::Time::SetTimeScale(0);
  EXPECT_TRUE(InputController::Lock(button));
  Step(20);  // 0.33 s
  // The refused attempt must not extend the lock: the next one, 31 frames after the first, is
  // accepted.
  EXPECT_FALSE(InputController::Lock(button));
  Step(11);  // 0.52 s
  EXPECT_TRUE(InputController::Lock(button));
}

TEST_F(InputBlockingTest, ForceResetClearsEveryLockAndOldExpiriesLeaveNewLocksAlone) {
  engine::SceneObject* a = engine::SceneObject::Create("A");
  engine::SceneObject* b = engine::SceneObject::Create("B");
  InputController::Lock(a);
  InputController::Lock(b, 2);
  InputController::Disable();
  InputController::ForceReset();
  EXPECT_FALSE(InputController::IsLocked(a));
  EXPECT_FALSE(InputController::IsLocked(b));
  EXPECT_TRUE(module->Enabled());
  // Sets up two overlapping expiries. The first lock on the object was taken at frame 0 and the
  // new one at frame 15, so frame 35 is 0.58 s after the old lock but only 0.33 s after the new
  // one. If the old expiry were not dropped by the reset, it would free the new lock early.
  Step(15);
  EXPECT_TRUE(InputController::Lock(a));
  Step(20);  // the first lock's expiry passes
  EXPECT_TRUE(InputController::IsLocked(a));
  // Now 35 frames, or 0.58 s, have passed since the second lock, so it has run out by itself.
  Step(15);
  EXPECT_FALSE(InputController::IsLocked(a));
}

// The module installs itself for the block: the latest one is switched, and once it is gone
// only the counter moves and taps go through unlocked.
TEST_F(InputBlockingTest, TheLatestLiveModuleIsTheOneSwitched) {
  ExtendedInputModule* newer = engine::SceneObject::Create("Newer")->AddComponent<ExtendedInputModule>();
  InputController::Disable();
  EXPECT_FALSE(newer->Enabled());
  // The older module is not touched by the Disable, nor by the Enable further down; blocking does
  // not spread to all modules.
  EXPECT_TRUE(module->Enabled());
  engine::SceneObject* button = engine::SceneObject::Create("Button");
  EXPECT_TRUE(InputController::Lock(button));
  EXPECT_TRUE(InputController::IsLocked(button));

  engine::DestroyImmediate(newer->GetSceneObject());
  // The counter still stands at 1 from the Disable above, so this call is needed to bring it back
  // to zero although no module is left to switch.
  InputController::Enable();
  EXPECT_TRUE(InputController::IsEnable());
  EXPECT_TRUE(module->Enabled());
  engine::SceneObject* other = engine::SceneObject::Create("Other");
  // Lock answers true but records nothing, so callers that act on a true result keep working
  // without a module.
  EXPECT_TRUE(InputController::Lock(other));
  EXPECT_FALSE(InputController::IsLocked(other));
}

// Puts a small button under a large blocker board and asks the raycaster which of them a touch
// would reach.
class TouchBlockerTest : public InputBlockingTest {
 protected:
  void SetUp() override {
    InputBlockingTest::SetUp();
    canvas = MakeCanvas("LobbyCanvas");
    button = MakeImage("Button", canvas->GetTransform(), Vector2(100, 100));
    // Made after the button under the same canvas, and larger than it, so the board covers the
    // button and is hit first whenever it takes raycasts.
    auto* board = MakeImage("TouchBlocker", canvas->GetTransform(), Vector2(1000, 800));
    // The board is invisible, yet it must still catch touches: transparency alone does not take an
    // image out of the raycast.
    board->SetColor(engine::Color::clear);
    board->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    board->GetSceneObject()->AddComponent<TouchBlocker>();
    Step();
  }
  // Gives the name of the frontmost object at one fixed point, or an empty string when nothing is
  // hit, so a failed expectation names what was in the way.
  std::string Top() const {
    std::vector<engine::RaycastResult> hits;
    engine::GraphicRaycaster::RaycastAll(Vector2(500, 400), hits);
    return hits.empty() ? "" : hits.front().gameObject->Name();
  }
  engine::Canvas* canvas = nullptr;
  engine::Image* button = nullptr;
};

TEST_F(TouchBlockerTest, SwallowsTouchesWhileItsCounterIsNotZero) {
  EXPECT_EQ(Top(), "Button");
  TouchBlocker::Disable();
  EXPECT_EQ(Top(), "TouchBlocker");
  TouchBlocker::Enable();
  EXPECT_EQ(Top(), "Button");
  EXPECT_TRUE(TouchBlocker::IsEnable());
}

TEST_F(TouchBlockerTest, AnEnableWithoutDisableKeepsTouchesBlocked) {
  // The counter goes from 0 to -1, which blocks just as 1 does. The later Disable brings it back
  // to 0 and frees the button.
  TouchBlocker::Enable();
  EXPECT_EQ(Top(), "TouchBlocker");
  EXPECT_FALSE(TouchBlocker::IsEnable());
  TouchBlocker::Disable();
  EXPECT_EQ(Top(), "Button");
  TouchBlocker::Enable();
  // Returns the counter from -1 to zero in one step, whatever imbalance came before.
  TouchBlocker::CounterReset();
  EXPECT_EQ(Top(), "Button");
}

TEST(TouchBlockerAbsentTest, CallsBeforeTheLobbyMadeItAreSkipped) {
  // This test uses no fixture, so it clears the world itself to be sure that no blocker object
  // exists.
  engine::World::Reset();
  TouchBlocker::Disable();
  // The skipped Disable must leave the counter alone; a counted one would make a blocker created
  // later start out blocking.
  EXPECT_TRUE(TouchBlocker::IsEnable());
  EXPECT_FALSE(TouchBlocker::IsExist());
}

// --- back key --------------------------------------------------------------------------------------

struct Services : app::ILobbyServices, app::IHelpDialogManager, app::ISystemSoundPlayer, app::IWindowStack,
                  app::ITutorialFilter, app::ISignedInPlayer {
  // Switches that a test sets before a press to choose which branch the observer takes; all start
  // false, which gives an ordinary press.
  bool loading = false, helpOpen = false, helpTips = false, windows = false, tutorialDone = false;
  std::vector<std::string> log;
  bool IsLoadingShown() const override { return loading; }
  engine::SceneObject* InstantiateTemplate(const std::string&, engine::Transform*) override { return nullptr; }
  engine::Transform* OverlayCanvas() override { return nullptr; }
  engine::Behaviour* RoutineHost() override { return nullptr; }
  bool IsDialogOpened() const override { return helpOpen; }
  bool tips() const override { return helpTips; }
  void CloseCurrentDialog() override { log.push_back("close help"); }
  void PlaySystemSE(const std::string& name) override { log.push_back("play " + name); }
  // Logs a different text from the one-argument overload, so a call through the wrong one fails
  // the exact log comparisons.
  bool PlaySystemSE(const std::string& name, int player, bool) override {
    log.push_back("play " + name + " on " + std::to_string(player));
    return true;
  }
  bool IsWindowExist() const override { return windows; }
  void CloseAll() override { log.push_back("close windows"); }
  void CloseTopWindow() override { log.push_back("close top window"); }
  void Close() override { log.push_back("close filter"); }
  bool isTutorialDone() const override { return tutorialDone; }
};

class BackKeyTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // One object stands behind all the slots, so calls made through different interfaces land in
    // one log and their order can be compared.
    services = std::make_shared<Services>();
    ServiceSlot<app::ILobbyServices>::Set(services);
    ServiceSlot<app::IHelpDialogManager>::Set(services);
    ServiceSlot<app::ISystemSoundPlayer>::Set(services);
    ServiceSlot<app::IWindowStack>::Set(services);
    // The tutorial filter slot is left unset here; the test that needs a filter fills it itself.
    ServiceSlot<app::ISignedInPlayer>::Set(services);
    engine::SceneObject::Create("GameApp")->AddComponent<EscapeButtonObserver>();
    EscapeButtonObserver::SetCallback([this] { services->log.push_back("callback"); });
    Step();
  }
  // Queues the key and then runs frames. The first of them handles the press, so framesAfter must
  // be at least 1 for it to have an effect.
  void Back(int framesAfter = 1) {
    engine::Input::TapKey(engine::KeyCode::Escape);
    Step(framesAfter);
  }
  std::shared_ptr<Services> services;
  using Log = std::vector<std::string>;
};

TEST_F(BackKeyTest, AnOrdinaryPressIsReArmedHalfASecondLater) {
  Back();
  EXPECT_EQ(services->log, (Log{"callback"}));
  EXPECT_EQ(EscapeButtonObserver::Instance()->timeSnap, EscapeButtonObserver::TIME_SNAP);
  // 26 idle frames plus the one that handles the next press make 27, or 0.45 s, which is inside
  // the half second. Eight more and another press make 36 frames, or 0.6 s.
  Step(26);
  Back();  // 0.45 s after: ignored
  EXPECT_EQ(services->log.size(), 1u);
  Step(8);
  Back();  // 0.6 s after the first
  EXPECT_EQ(services->log, (Log{"callback", "callback"}));
}

TEST_F(BackKeyTest, WithoutACallbackNothingHappensAndNothingArms) {
  EscapeButtonObserver::SetCallback(nullptr);
  Back();
  EXPECT_FALSE(EscapeButtonObserver::Instance()->inputReception);
  EscapeButtonObserver::SetCallback([this] { services->log.push_back("callback"); });
  // This press comes on the very next frame and still works, which shows that the one without a
  // callback started no delay.
  Back();
  EXPECT_EQ(services->log, (Log{"callback"}));
}

TEST_F(BackKeyTest, APressThatClosesAHelpDialogWaitsOneAndAHalfSeconds) {
  services->helpOpen = true;
  services->helpTips = true;
  Back();
  EXPECT_EQ(services->log, (Log{"close help", "play SE_SYS_CANCEL2", "callback"}));
  // With the dialog marked closed, a later accepted press is an ordinary one and adds exactly one
  // entry, taking the log from 3 to 4.
  services->helpOpen = false;
  Step(80);  // 1.35 s
  Back();
  EXPECT_EQ(services->log.size(), 3u);
  // The accepted press is handled 97 frames after the first, about 1.62 s, just past the longer
  // delay; the ignored one came at 81 frames.
  Step(15);
  Back();
  EXPECT_EQ(services->log.size(), 4u);
}

TEST_F(BackKeyTest, AnOpenWindowPlaysTheCancelSoundAndStillCallsTheScreen) {
  services->windows = true;
  Back();
  // The log holds no close entry: the observer only plays the sound and picks the longer delay,
  // and leaves the window to the callback.
  EXPECT_EQ(services->log, (Log{"play SE_SYS_CANCEL2", "callback"}));
  EXPECT_EQ(EscapeButtonObserver::Instance()->timeSnap, EscapeButtonObserver::TIME_SNAP_WINDOW);
}

TEST_F(BackKeyTest, TheLoadingOverlayTakesTheBackKeySilently) {
  services->loading = true;
  Back();
  // Not even the screen's callback runs while loading, and since no delay starts, the key can work
  // as soon as the overlay is gone.
  EXPECT_TRUE(services->log.empty());
  EXPECT_FALSE(EscapeButtonObserver::Instance()->inputReception);
}

TEST_F(BackKeyTest, ATutorialFilterClosesOnceTheTutorialIsDoneKeepingTheLastDelay) {
  ServiceSlot<app::ITutorialFilter>::Set(services);
  services->windows = true;
  Back(100);  // arms with the window delay and re-arms
  services->windows = false;
  services->log.clear();
  Back();  // tutorial not done: an ordinary press
  EXPECT_EQ(services->log, (Log{"callback"}));
  Step(60);
  services->tutorialDone = true;
  // The ordinary press above has set timeSnap to the short delay, so a window press is needed to
  // bring back the long one. Without it the last check could not tell a kept value from a fresh
  // one.
  services->windows = true;
  Back(100);
  services->windows = false;
  services->log.clear();
  Back();
  EXPECT_EQ(services->log, (Log{"close filter", "callback"}));
  EXPECT_EQ(EscapeButtonObserver::Instance()->timeSnap, EscapeButtonObserver::TIME_SNAP_WINDOW);
}

}  // namespace
