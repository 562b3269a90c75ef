/*
 * Checks the shared backdrop that dims the screen behind a window and holds one window at a time
 * above the dim. An attacher on a window reports its opening and closing; the backdrop then moves
 * the window into its safe area, moves itself onto that window's canvas and keeps a history from
 * which it picks the next window to hold. Most tests open windows on a low and a high canvas, step
 * frames and read the parents to see who is held. Attaching and detaching happen in the frame
 * after Open or Close, so a Step is needed before looking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/IWindowStack.h"
#include "engine/Debug.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "outgame/lobby/OutGameManager.h"
#include "tests/ui/window/WindowFixture.h"
#include "ui/OutOfWindow.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/ZoomInPanel.h"

namespace {

using BaseSystem::UI::OutOfWindow;
using BaseSystem::UI::OutOfWindowAttacher;
using BaseSystem::UI::WindowState;
using BaseSystem::UI::ZoomInPanel;

// Windows with attachers over the real lobby manager, whose template makes the backdrop.
class OutOfWindowTest : public ui_testing::WindowTest {
 protected:
  // The lobby manager must exist before a window opens, since the backdrop comes from its
  // template. The sort orders 0 and 10 decide how the history is arranged.
  void SetUp() override {
    WindowTest::SetUp();
    engine::SceneObject* startup = engine::SceneObject::Create("GameApp");
    OutGame::OutGameManager::CreateOnStartup(startup->GetTransform());
    low = MakeCanvas("Low", 0);
    high = MakeCanvas("High", 10);
  }
  // The two steps let the window's start routine finish, so a later Open takes effect at once and
  // is not kept for the start.
  ZoomInPanel* Window(const char* name, engine::Canvas* canvas) {
    auto* window = MakeWindow<ZoomInPanel>(name, canvas->GetTransform(), {.attacher = true});
    Step(2);
    return window;
  }
  // Opens and steps until the open animation has ended.
  void OpenFully(ZoomInPanel* window) {
    window->Open();
    Step(20);
    // A failed ASSERT leaves only this helper, not the calling test, so later failures in the same
    // test may merely follow from this one.
    ASSERT_EQ(window->state(), WindowState::Opened);
  }
  // Returns null until the first window has opened. A suspended backdrop still exists and is
  // returned.
  static OutOfWindow* Backdrop() { return OutOfWindow::IsExist() ? OutOfWindow::Instance() : nullptr; }
  // The parent tells whether a window is held: the backdrop's safe area while it is, its own
  // canvas otherwise.
  static engine::Transform* ParentOf(ZoomInPanel* window) { return window->transform()->Parent(); }
  static float DimAlpha() { return Backdrop()->GetComponent<engine::Image>()->GetColor().a; }

  engine::Canvas* low = nullptr;
  engine::Canvas* high = nullptr;
};

TEST_F(OutOfWindowTest, TheFirstOpeningWindowMakesTheBackdropAndIsHeldAboveTheDim) {
  ZoomInPanel* panel = Window("Panel", low);
  EXPECT_EQ(Backdrop(), nullptr);
  // Creation is driven by the attach and not by Open itself, so the backdrop is looked for only
  // after a step.
  panel->Open();
  Step();
  ASSERT_NE(Backdrop(), nullptr);
  EXPECT_EQ(ParentOf(panel), Backdrop()->safeArea());
  EXPECT_EQ(Backdrop()->GetSceneObject()->GetTransform()->Parent(), low->GetTransform());
  EXPECT_TRUE(Backdrop()->IsWindowExist());
  EXPECT_EQ(app::ServiceSlot<app::IWindowStack>::Get(), Backdrop());
}

TEST_F(OutOfWindowTest, ADialogOverALowerPanelIsHeldAndThePanelReturnsWhenItCloses) {
  ZoomInPanel* panel = Window("Panel", low);
  // The two siblings surround the place where the backdrop sits, so a window put back at the wrong
  // index would show.
  engine::SceneObject* sibling = engine::RectTransform::Create("Before", low->GetTransform())->GetSceneObject();
  engine::RectTransform::Create("After", low->GetTransform());
  OpenFully(panel);
  // The index has to be read now, because opening the dialog moves the backdrop to the other
  // canvas.
  const int backdropIndex = Backdrop()->GetSceneObject()->GetTransform()->GetSiblingIndex();
  ZoomInPanel* dialog = Window("Dialog", high);
  OpenFully(dialog);

  EXPECT_EQ(ParentOf(dialog), Backdrop()->safeArea());
  EXPECT_EQ(Backdrop()->GetSceneObject()->GetTransform()->Parent(), high->GetTransform());
  EXPECT_EQ(ParentOf(panel), low->GetTransform());
  EXPECT_EQ(panel->transform()->GetSiblingIndex(), backdropIndex) << "the panel takes the backdrop's old place";
  EXPECT_EQ(sibling->GetTransform()->Parent(), low->GetTransform());

  // One frame is enough for the hand-over: the dialog goes back to its canvas while its closing
  // animation still plays, and the panel is held again.
  dialog->Close();
  Step();
  EXPECT_EQ(ParentOf(panel), Backdrop()->safeArea());
  EXPECT_EQ(ParentOf(dialog), high->GetTransform());
  EXPECT_FALSE(Backdrop()->isFading()) << "the dim stays without a new fade";
  EXPECT_FLOAT_EQ(DimAlpha(), Backdrop()->defaultColor().a);
}

TEST_F(OutOfWindowTest, TheLatestWindowIsHeldAndTheHighestReturnsWhenItCloses) {
  ZoomInPanel* first = Window("First", high);
  ZoomInPanel* second = Window("Second", high);
  OpenFully(first);
  OpenFully(second);
  EXPECT_EQ(ParentOf(second), Backdrop()->safeArea()) << "equal orders: the later one is held";

  ZoomInPanel* lower = Window("Lower", low);
  OpenFully(lower);
  EXPECT_EQ(ParentOf(lower), Backdrop()->safeArea()) << "a new window is held whatever its order";
  // The history is sorted by canvas order, and equal orders keep their order of arrival: Lower at
  // 0 comes first, then First and Second at 10. The window held is therefore not necessarily the
  // last entry while a new one has just opened.
  std::vector<BaseSystem::UI::IOutOfWindowAttachable*> order{lower, first, second};
  EXPECT_EQ(Backdrop()->attachHistory(), order);

  lower->Close();
  Step();
  EXPECT_EQ(ParentOf(second), Backdrop()->safeArea()) << "the last of the ordered history";
  second->Close();
  Step();
  EXPECT_EQ(ParentOf(first), Backdrop()->safeArea());
}

TEST_F(OutOfWindowTest, TheDimFadesInLinearlyAndThenTakesTheDefaultColour) {
  ZoomInPanel* panel = Window("Panel", low);
  panel->Open();
  Step();
  OutOfWindow* backdrop = Backdrop();
  // The new default is set after the fade has begun, so the fade still heads for the template's
  // alpha of 0.6 and the new colour appears only at its end.
  backdrop->SetDefaultColor(engine::Color(0.1F, 0.2F, 0.3F, 0.4F));
  EXPECT_FLOAT_EQ(DimAlpha(), 0.0F) << "the attaching frame starts the fade at zero";
  std::vector<float> alphas;
  // Samples taken at 1, 7 and 13 frames should read 0.04, 0.28 and 0.52. The fade needs 15 frames
  // for its 0.25 s, so the two steps after the loop carry it past the end.
  for (int i = 0; i < 14; ++i) {
    Step();
    alphas.push_back(DimAlpha());
  }
  // The template colour's alpha (0.6) scaled by elapsed / 0.25 s, one frame per step.
  for (int i : {0, 6, 12}) EXPECT_NEAR(alphas[i], 0.6F * ((i + 1) / 60.0F) / 0.25F, 1e-4F) << "frame " << i + 1;
  Step(2);
  EXPECT_EQ(backdrop->GetComponent<engine::Image>()->GetColor(), engine::Color(0.1F, 0.2F, 0.3F, 0.4F));
  EXPECT_FALSE(backdrop->isFading());
}

TEST_F(OutOfWindowTest, TheLastCloseFadesOutOverAnEighthOfASecondThenSuspends) {
  ZoomInPanel* panel = Window("Panel", low);
  OpenFully(panel);
  OutOfWindow* backdrop = Backdrop();
  panel->Close();
  Step();
  EXPECT_FALSE(backdrop->IsWindowExist());
  EXPECT_EQ(ParentOf(panel), low->GetTransform());
  // Five frames since the close make 0.083 s, which is inside the fade. The object must still be
  // active there, with an alpha between zero and 0.6.
  Step(4);
  EXPECT_TRUE(backdrop->GetSceneObject()->ActiveSelf());
  EXPECT_GT(DimAlpha(), 0.0F);
  EXPECT_LT(DimAlpha(), 0.6F);
  Step(5);  // past 0.125 s
  EXPECT_FALSE(backdrop->GetSceneObject()->ActiveSelf());
  // A suspended backdrop leaves the canvas too, so it does not depend on the life of the canvas it
  // last sat on.
  EXPECT_EQ(backdrop->GetSceneObject()->GetTransform()->Parent(), nullptr);
  EXPECT_EQ(Backdrop(), backdrop) << "suspended, not destroyed";

  panel->Open();
  Step();
  EXPECT_TRUE(backdrop->GetSceneObject()->ActiveInHierarchy()) << "the next attach wakes it";
  EXPECT_TRUE(backdrop->isFading());
}

TEST_F(OutOfWindowTest, DisablingTheAttacherOfAnOpenWindowRemovesTheDimAtOnce) {
  ZoomInPanel* panel = Window("Panel", low);
  OpenFully(panel);
  auto* attacher = panel->GetComponent<OutOfWindowAttacher>();
  ASSERT_TRUE(attacher->isAttached());
  // No Step follows, because this path skips the fade: the dim is inactive and the panel is back
  // on its canvas as soon as the call returns.
  attacher->SetEnabled(false);
  EXPECT_FALSE(attacher->isAttached());
  EXPECT_FALSE(Backdrop()->IsWindowExist());
  EXPECT_FALSE(Backdrop()->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(ParentOf(panel), low->GetTransform());
}

TEST_F(OutOfWindowTest, ATapOnTheDimClosesTheHeldWindowOnlyWhenItIsNotAnimating) {
  ZoomInPanel* panel = Window("Panel", low);
  panel->Open();
  Step(2);
  // Two frames into the opening the tap must be ignored. The third tap below arrives while the
  // window is closing and must not disturb it either.
  Backdrop()->OnTap();
  EXPECT_EQ(panel->state(), WindowState::Opening);
  Step(20);
  Backdrop()->OnTap();
  EXPECT_EQ(panel->state(), WindowState::Closing);
  Backdrop()->OnTap();
  Step(20);
  EXPECT_EQ(panel->state(), WindowState::Closed);
}

TEST_F(OutOfWindowTest, TheTemplateButtonOnTheDimRunsTheTap) {
  ZoomInPanel* panel = Window("Panel", low);
  OpenFully(panel);
  // Goes through the button's click event instead of calling OnTap, which proves that the
  // template's button is wired to it.
  Backdrop()->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(panel->state(), WindowState::Closing);
}

TEST_F(OutOfWindowTest, CloseAllStartsEveryCloseInOneFrameAndEachDetaches) {
  std::vector<ZoomInPanel*> windows{Window("A", low), Window("B", high), Window("C", low)};
  for (ZoomInPanel* w : windows) OpenFully(w);
  app::ServiceSlot<app::IWindowStack>::Get()->CloseAll();
  for (ZoomInPanel* w : windows) EXPECT_EQ(w->state(), WindowState::Closing);
  // The windows have begun to close but have not yet detached, since that waits for the next
  // frame. The backdrop therefore still counts them here.
  EXPECT_TRUE(Backdrop()->IsWindowExist());
  Step();
  EXPECT_FALSE(Backdrop()->IsWindowExist());
  for (ZoomInPanel* w : windows) EXPECT_NE(ParentOf(w), Backdrop()->safeArea());
}

TEST_F(OutOfWindowTest, ALowerWindowClosingUnderTheHeldOneLeavesItHeld) {
  ZoomInPanel* panel = Window("Panel", low);
  ZoomInPanel* dialog = Window("Dialog", high);
  OpenFully(panel);
  OpenFully(dialog);
  // Cleared so that the check below sees only what the close itself logs. An error would mean that
  // something was moved beneath its own child.
  engine::Debug::ClearMessages();
  panel->Close();
  Step();
  EXPECT_FALSE(engine::Debug::HasMessage(engine::LogType::Error, "ancestor"));
  EXPECT_EQ(ParentOf(dialog), Backdrop()->safeArea());
  EXPECT_EQ(Backdrop()->GetSceneObject()->GetTransform()->Parent(), high->GetTransform());
  EXPECT_EQ(ParentOf(panel), low->GetTransform()) << "a window that was not held stays on its own canvas";
  EXPECT_EQ(Backdrop()->attachHistory(), (std::vector<BaseSystem::UI::IOutOfWindowAttachable*>{dialog}));
}

TEST_F(OutOfWindowTest, TheBackKeyClosesTheTopWindowThroughTheWindowStack) {
  engine::SceneObject::Create("Observer")->AddComponent<app::EscapeButtonObserver>();
  // The callback captures nothing and looks the stack up when it is called, so it holds no pointer
  // from this test. The slot may be empty while no backdrop has been made, hence the null check.
  app::EscapeButtonObserver::SetCallback([] {
    app::IWindowStack* windows = app::ServiceSlot<app::IWindowStack>::Get();
    if (windows && windows->IsWindowExist()) windows->CloseTopWindow();
  });
  ZoomInPanel* panel = Window("Panel", low);
  ZoomInPanel* dialog = Window("Dialog", high);
  OpenFully(panel);
  OpenFully(dialog);
  // The key is only registered here; the observer reacts to it during the next frame. Just the
  // held dialog closes, and the panel below it stays open.
  engine::Input::TapKey(engine::KeyCode::Escape);
  Step();
  EXPECT_EQ(dialog->state(), WindowState::Closing);
  EXPECT_EQ(panel->state(), WindowState::Opened);
  EXPECT_EQ(sound->played.back(), "SE_SYS_CANCEL2");
}

TEST_F(OutOfWindowTest, AParentlessWindowIsNotAttachedAndTriesAgainAtItsNextOpening) {
  // Made directly and not through Window, because it must have no canvas at first. Without a
  // parent there is nowhere to put the backdrop, so the attach is dropped.
  auto* loose = MakeWindow<ZoomInPanel>("Loose", nullptr, {.attacher = true});
  Step(2);
  loose->Open();
  Step();
  EXPECT_FALSE(loose->GetComponent<OutOfWindowAttacher>()->isAttached());
  EXPECT_FALSE(OutOfWindow::IsExist() && Backdrop()->IsWindowExist());
  Step(20);
  loose->Close();
  Step(20);
  // The window must be closed before it gets its parent, as the attacher tries again only at an
  // opening.
  loose->transform()->SetParent(low->GetTransform());
  loose->Open();
  Step();
  EXPECT_TRUE(loose->GetComponent<OutOfWindowAttacher>()->isAttached());
}

TEST_F(OutOfWindowTest, AWindowDestroyedWhileHeldLeavesTheHistory) {
  ZoomInPanel* panel = Window("Panel", low);
  ZoomInPanel* dialog = Window("Dialog", high);
  OpenFully(panel);
  OpenFully(dialog);
  // Destroy takes effect during the step. The entry has to leave the history then, and the panel
  // below is held in its place.
  engine::Destroy(dialog->gameObject());
  Step();
  EXPECT_EQ(Backdrop()->attachHistory(), (std::vector<BaseSystem::UI::IOutOfWindowAttachable*>{panel}));
  EXPECT_EQ(ParentOf(panel), Backdrop()->safeArea());
}

}  // namespace
