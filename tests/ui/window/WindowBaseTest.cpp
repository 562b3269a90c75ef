/*
 * Drives the common window life cycle, from Awake through Opening and Opened to Closing and
 * Closed, mainly with the zoom panel and then with the modeless dialogue, fade panel and slide
 * panel. Open and Close request a change, and stepping frames plays the animation, reaches the end
 * pose and calls the done callback with true for a close and false for an open. A request made
 * before a window has started is kept and carried out at its start, so most tests begin with a
 * started window. A step is one sixtieth of a second, which is how frame counts turn into times.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/FadeInPanel.h"
#include "ui/ModelessDialogue.h"
#include "ui/SlidePanel.h"
#include "ui/UIGlobalData.h"
#include "ui/ZoomInPanel.h"

namespace {

using BaseSystem::UI::ModelessDialogue;
using BaseSystem::UI::SlidePanel;
using BaseSystem::UI::UIGlobalData;
using BaseSystem::UI::WindowState;
using BaseSystem::UI::ZoomInPanel;
using engine::Vector3;

// Gives the tests one canvas to put windows on. The fade and slide tests use it too, although
// their windows are not zoom panels.
class ZoomInPanelTest : public ui_testing::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    canvas = MakeCanvas("Canvas");
  }
  // A started window: its start routine has enabled it again.
  ZoomInPanel* StartedPanel(Options options = {}) {
    ZoomInPanel* panel = MakeWindow<ZoomInPanel>("Panel", canvas->GetTransform(), options);
    Step(2);
    return panel;
  }
  static Vector3 Scale(ZoomInPanel* panel) { return panel->transform()->LocalScale(); }
  engine::Canvas* canvas = nullptr;
};

// The window gets no Step before the calls, so both requests arrive before its start. The later
// one replaces the earlier in initialState, while state stays Awake until the start. The open is
// dropped, so only the close is reported, once.
TEST_F(ZoomInPanelTest, OpenThenCloseBeforeStartLeavesClosingAndPlaysTheCloseAtStart) {
  auto* panel = MakeWindow<ZoomInPanel>("Panel", canvas->GetTransform());
  std::vector<bool> done;
  RecordDone(panel, done);
  panel->Open();
  panel->Close();
  EXPECT_EQ(panel->initialState(), WindowState::Closing);
  EXPECT_EQ(panel->state(), WindowState::Awake);

  Step();
  EXPECT_EQ(panel->state(), WindowState::Closing);
  Step(30);
  EXPECT_EQ(panel->state(), WindowState::Closed);
  EXPECT_EQ(done, (std::vector<bool>{true}));
}

TEST_F(ZoomInPanelTest, OpensOnTheSharedCurvesAndReportsTheEndOnce) {
  ZoomInPanel* panel = StartedPanel();
  std::vector<bool> done;
  RecordDone(panel, done);
  panel->Open();
  EXPECT_EQ(panel->state(), WindowState::Opening);
  // Raycasts are switched off inside Open itself, before any frame has run, so no touch slips
  // through before the animation begins.
  EXPECT_FALSE(panel->myCanvasGroup()->BlocksRaycasts()) << "a window ignores touches while it animates";
  // Six frames are 0.1 s, half of the 0.2 s animation, so the scale must be strictly between its
  // two ends.
  Step(6);
  EXPECT_GT(Scale(panel).x, 0.0F);
  EXPECT_LT(Scale(panel).x, 1.0F);
  Step(20);
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_EQ(Scale(panel), Vector3(1, 1, 1));
  EXPECT_FLOAT_EQ(panel->myCanvasGroup()->Alpha(), 1.0F);
  EXPECT_TRUE(panel->myCanvasGroup()->BlocksRaycasts());
  EXPECT_FALSE(panel->Enabled()) << "a finished window runs no frame work";
  // The callback's argument tells whether the window was closing, so an open records false.
  EXPECT_EQ(done, (std::vector<bool>{false}));

  panel->Open();
  Step(5);
  EXPECT_EQ(done.size(), 1u) << "opening an open window is ignored";
}

TEST_F(ZoomInPanelTest, CloseDuringTheZoomInRestartsFromTheFullyOpenPose) {
  ZoomInPanel* panel = StartedPanel();
  panel->Open();
  Step(4);
  ASSERT_LT(Scale(panel).x, 0.9F);
  // Closing in mid-zoom does not go on from the current scale. The close animation starts over at
  // scale 1, so the window jumps to full size for a frame and then shrinks.
  panel->Close();
  Step();
  EXPECT_FLOAT_EQ(Scale(panel).x, 1.0F);
  EXPECT_FLOAT_EQ(Scale(panel).y, 1.0F);
  Step(3);
  EXPECT_LT(Scale(panel).x, 1.0F);
  Step(30);
  EXPECT_EQ(panel->state(), WindowState::Closed);
  EXPECT_FLOAT_EQ(Scale(panel).x, 0.0F);
}

TEST_F(ZoomInPanelTest, ADoneCallbackThatReopensTheWindowGetsAFullOpen) {
  ZoomInPanel* panel = StartedPanel();
  panel->Open();
  Step(20);
  std::vector<bool> done;
  // Set only after the first open has ended, so that open is not recorded. The callback starts a
  // new open from inside the end of the close, and whatever that close still does afterwards must
  // not undo it; the final scale, state and raycasts are checked for this. The forty steps cover
  // both animations.
  panel->SetOnAnimationDone([&done, panel](bool closing) {
    done.push_back(closing);
    if (closing) panel->Open();
  });
  panel->Close();
  Step(40);
  EXPECT_EQ(done, (std::vector<bool>{true, false}));
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_EQ(Scale(panel), Vector3(1, 1, 1));
  EXPECT_TRUE(panel->myCanvasGroup()->BlocksRaycasts());
}

TEST_F(ZoomInPanelTest, ADoneCallbackMayDestroyTheWindow) {
  ZoomInPanel* panel = StartedPanel();
  engine::Ref<engine::SceneObject> object = panel->gameObject();
  // The lambda holds its own copy of the reference, so it stays usable while the window is being
  // destroyed. The window must not touch its members once this callback returns.
  panel->SetOnAnimationDone([object](bool) { engine::DestroyImmediate(object.Get()); });
  panel->Open();
  Step(20);
  EXPECT_FALSE(object);
}

TEST_F(ZoomInPanelTest, OpenImmediatelyReachesTheEndPoseInTheNextUpdate) {
  ZoomInPanel* panel = StartedPanel({.initial = WindowState::Closed});
  ASSERT_EQ(panel->state(), WindowState::Closed);
  std::vector<bool> done;
  RecordDone(panel, done);
  // Skips the animation but not the report: a single frame brings the end pose and the done
  // callback.
  panel->OpenImmediately();
  Step();
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_EQ(Scale(panel), Vector3(1, 1, 1));
  EXPECT_EQ(done, (std::vector<bool>{false}));
}

TEST_F(ZoomInPanelTest, ALongerAlphaCurveKeepsTheWindowAnimatingUntilItEnds) {
  // The shared curve is changed before the panel is made, so the panel starts with it. Its 0.5 s
  // outlasts the 0.2 s given by animationTime.
  UIGlobalData::data()->zoomInPanelAlpha = engine::AnimationCurve::EaseInOut(0, 0, 0.5F, 1);
  ZoomInPanel* panel = StartedPanel();
  EXPECT_FLOAT_EQ(panel->animationTime(), 0.2F);
  panel->Open();
  Step(24);  // 0.4 s
  // At 0.4 s the scale has finished but the alpha has not, so the window is still Opening. At 34
  // frames, 0.57 s, both are done.
  EXPECT_EQ(panel->state(), WindowState::Opening);
  EXPECT_EQ(Scale(panel), Vector3(1, 1, 1));
  EXPECT_LT(panel->myCanvasGroup()->Alpha(), 1.0F);
  Step(10);
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_FLOAT_EQ(panel->myCanvasGroup()->Alpha(), 1.0F);
}

TEST_F(ZoomInPanelTest, InitialOpenedStartsOpenWithoutAnimationOrCallback) {
  auto* panel = MakeWindow<ZoomInPanel>("Panel", canvas->GetTransform(), {.initial = WindowState::Opened});
  std::vector<bool> done;
  RecordDone(panel, done);
  // The open pose is already there before the first step, so the window does not flash at another
  // size.
  EXPECT_EQ(Scale(panel), Vector3(1, 1, 1));
  Step(10);
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_TRUE(done.empty());
  EXPECT_FALSE(panel->OnTapOutOfWindow()) << "a window that never animated has no tap-outside action";
  EXPECT_TRUE(sound->played.empty());
}

TEST_F(ZoomInPanelTest, ClosedWindowsEndAsTheirFlagsAsk) {
  struct Case {
    const char* name;
    bool inactivate, destroy;
    bool activeAfter, aliveAfter;
  };
  // Inactivate keeps the object but switches it off, and destroy removes it. With neither flag the
  // closed window stays active in its end pose, at zero scale and zero alpha.
  for (const Case& c : {Case{"no flags", false, false, true, true}, Case{"inactivate", true, false, false, true},
                        Case{"destroy", false, true, true, false}}) {
    SCOPED_TRACE(c.name);
    ZoomInPanel* panel = StartedPanel({.inactivate = c.inactivate, .destroy = c.destroy});
    engine::Ref<engine::SceneObject> object = panel->gameObject();
    engine::Ref<ZoomInPanel> ref = panel;
    panel->Open();
    Step(20);
    panel->Close();
    Step(20);
    EXPECT_EQ(static_cast<bool>(object), c.aliveAfter);
    // After a destroy the component reference is dead as well, so the checks below would have
    // nothing to read.
    if (!object) continue;
    EXPECT_EQ(object->ActiveSelf(), c.activeAfter);
    EXPECT_EQ(ref->state(), WindowState::Closed);
    EXPECT_EQ(Scale(ref.Get()), Vector3(0, 0, 1)) << "the end pose of a close";
    EXPECT_FLOAT_EQ(ref->myCanvasGroup()->Alpha(), 0.0F);
    // Clears the canvas so that the next case does not start beside this one's window.
    engine::DestroyImmediate(object.Get());
  }
}

TEST_F(ZoomInPanelTest, OpenPlaysTheWindowSoundUnlessItIsCleared) {
  ZoomInPanel* panel = StartedPanel();
  panel->Open();
  // The sound starts within Open, without waiting for a frame.
  EXPECT_EQ(sound->played, (std::vector<std::string>{"SE_SYS_WINDOW2"}));
  Step(20);
  panel->Close();
  Step(20);
  panel->SetSeClipName("");
  panel->Open();
  // Still the one sound from the first open: neither the close nor the reopening with a cleared
  // clip name added another.
  EXPECT_EQ(sound->played.size(), 1u);
}

TEST_F(ZoomInPanelTest, TheDefaultTapOutsideActionClosesTheWindow) {
  ZoomInPanel* panel = StartedPanel();
  panel->Open();
  Step();
  // The action is set up when the window animates, so it is empty before the first opening.
  ASSERT_TRUE(panel->OnTapOutOfWindow());
  Step(20);
  // The first pair of parentheses fetches the stored action and the second runs it.
  panel->OnTapOutOfWindow()();
  EXPECT_EQ(panel->state(), WindowState::Closing);
}

TEST_F(ZoomInPanelTest, TheStateStreamReportsOncePerFrame) {
  ZoomInPanel* panel = StartedPanel();
  std::vector<WindowState> seen;
  // AddTo ties the subscription to the panel, so it ends along with the panel.
  panel->observableState()->Subscribe([&seen](const WindowState& s) { seen.push_back(s); }).AddTo(panel);
  EXPECT_EQ(seen, (std::vector<WindowState>{WindowState::Awake})) << "the current value on subscription";
  panel->Open();
  panel->Close();  // two changes in one frame: only the last is seen
  Step();
  EXPECT_EQ(seen, (std::vector<WindowState>{WindowState::Awake, WindowState::Closing}));
  Step(30);
  EXPECT_EQ(seen.back(), WindowState::Closed);
  EXPECT_EQ(seen.size(), 3u);
}

// --- modeless dialogue ---------------------------------------------------------------------

class ModelessDialogueTest : public ZoomInPanelTest {
 protected:
  // Builds a dialogue that writes its events into the caller's log, and opens it. The lifetime is
  // set while the window is being made, before the two steps start it. The log is captured by
  // reference and must outlive the stepping.
  ModelessDialogue* Shown(float lifetime, std::vector<std::string>& log) {
    auto* dialogue = MakeWindow<ModelessDialogue>("Toast", canvas->GetTransform(), {},
                                                  [lifetime](ModelessDialogue& d) { d.SetLifetime(lifetime); });
    dialogue->SetOnClosing([&log] { log.push_back("closing"); });
    dialogue->SetOnAnimationDone([&log](bool closing) { log.push_back(closing ? "done closed" : "done opened"); });
    Step(2);
    dialogue->Open();
    return dialogue;
  }
};

// The lifetime of 2 s is 120 frames. Key presses between frames 30 and 60 must not shorten it: at
// frame 110 the dialogue is still up, and at frame 122 it has begun to close.
TEST_F(ModelessDialogueTest, ALifetimeClosesAfterItWhateverThePlayerPresses) {
  std::vector<std::string> log;
  ModelessDialogue* dialogue = Shown(2.0F, log);
  Step(30);
  engine::Input::PressKey(engine::KeyCode::Space);
  Step(30);
  engine::Input::ReleaseKey(engine::KeyCode::Space);
  Step(50);  // 1.83 s
  EXPECT_EQ(dialogue->state(), WindowState::Opening) << "shown, and still animating";
  EXPECT_TRUE(log.empty());
  Step(12);
  // No "done opened" is ever logged, because the dialogue goes from Opening directly to Closing.
  EXPECT_EQ(log, (std::vector<std::string>{"closing"}));
  EXPECT_EQ(dialogue->state(), WindowState::Closing);
  Step(20);
  EXPECT_EQ(dialogue->state(), WindowState::Closed);
  EXPECT_EQ(log, (std::vector<std::string>{"closing", "done closed"}));
}

// A lifetime of zero means there is no time limit: after 180 frames, 3 s, the dialogue is still
// there, and the first frame with a touch held closes it.
TEST_F(ModelessDialogueTest, NoLifetimeClosesOnTheFirstFrameWithInputHeld) {
  std::vector<std::string> log;
  ModelessDialogue* dialogue = Shown(0.0F, log);
  Step(180);
  EXPECT_EQ(dialogue->state(), WindowState::Opening);
  EXPECT_TRUE(log.empty());
  engine::Input::BeginTouch(0, engine::Vector2(10, 10));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"closing"}));
  EXPECT_EQ(dialogue->state(), WindowState::Closing);
  engine::Input::EndTouch(0);
  Step(20);
  EXPECT_EQ(log, (std::vector<std::string>{"closing", "done closed"}));
}

// --- fade panel ----------------------------------------------------------------------------

TEST_F(ZoomInPanelTest, AFadePanelFadesInOverAQuarterAndOutOverAnEighthOfASecond) {
  auto* panel = MakeWindow<BaseSystem::UI::FadeInPanel>("Fade", canvas->GetTransform());
  Step(2);
  // The panel is already transparent before it first opens, so the fade in has no jump at its
  // start.
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0F);
  panel->Open();
  Step(8);
  EXPECT_GT(panel->canvasGroup()->Alpha(), 0.0F);
  EXPECT_LT(panel->canvasGroup()->Alpha(), 1.0F);
  Step(8);  // 16 frames: past 0.25 s
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 1.0F);
  panel->Close();
  Step(5);
  EXPECT_EQ(panel->state(), WindowState::Closing);
  Step(4);  // 9 frames: past 0.125 s
  EXPECT_EQ(panel->state(), WindowState::Closed);
  EXPECT_FLOAT_EQ(panel->canvasGroup()->Alpha(), 0.0F);
}

// --- slide panel ---------------------------------------------------------------------------

TEST_F(ZoomInPanelTest, ASlidePanelStartsAtItsEndAndSlidesBackWhenClosed) {
  // The curve runs from -300 at time 0 to 0 at 0.25 s, so its end value, 0, is the open position
  // and its first value the closed one.
  auto curve = engine::AnimationCurve::Linear(0, -300, 0.25F, 0);
  auto* panel = MakeWindow<SlidePanel>("Slide", canvas->GetTransform(), {.initial = WindowState::Opened},
                                       [&curve](SlidePanel& p) {
                                         p.SetSlideCurve(curve);
                                         p.SetIsHorizontal(true);
                                       });
  auto* rt = dynamic_cast<engine::RectTransform*>(panel->transform());
  // Read before any step: a window that begins as Opened is placed at the end of the curve from
  // the outset.
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 0.0F);
  Step(2);
  std::vector<bool> done;
  RecordDone(panel, done);
  panel->Close();
  // Eight frames are 0.133 s of the 0.25 s, so x must lie between the two ends. The y value stays
  // at 0 because the panel was set to slide horizontally.
  Step(8);
  EXPECT_LT(rt->AnchoredPosition().x, 0.0F);
  EXPECT_GT(rt->AnchoredPosition().x, -300.0F);
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 0.0F);
  Step(20);
  EXPECT_EQ(panel->state(), WindowState::Closed);
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, -300.0F);
  EXPECT_EQ(done, (std::vector<bool>{true}));
}

}  // namespace
