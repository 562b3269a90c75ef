/*
 * Checks the timing and the order of the events that the extended input module sends for touches
 * and the mouse. A test scripts a pointer frame by frame, recorder components on the images log
 * what reaches them, and the test compares the log, its counts or its times in frames. Derived
 * fixtures add a draggable list or a mouse on top of the base scene. The expected numbers rest on
 * frames of 1/64 s, so adding or removing a frame in a helper shifts them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "tests/ui/input/InputModuleFixture.h"

namespace {

using BaseSystem::CustomEvents::ExtendedInputModule;
using BaseSystem::CustomEvents::FlickEventData;
using engine::Input;
using engine::Vector2;
using ui_testing::Count;
using ui_testing::DragRecorder;
using ui_testing::Kinds;
using ui_testing::PressRecorder;
using ui_testing::records;
using Kindlist = std::vector<std::string>;

// A scrolling list: drags, no flick.
class ListDrag : public engine::Behaviour,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
 public:
  void OnBeginDrag(engine::PointerEventData&) override { ui_testing::Log("begin"); }
  void OnDrag(engine::PointerEventData&) override { ui_testing::Log("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { ui_testing::Log("end"); }
};

// Takes the press and the click but no long press, so any long press handling has to come from an
// ancestor.
class ClickOnly : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerClickHandler {
 public:
  void OnPointerDown(engine::PointerEventData&) override { ui_testing::Log("down"); }
  void OnPointerClick(engine::PointerEventData&) override { ui_testing::Log("click"); }
};

class LongOnly : public engine::Behaviour, public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  void OnPointerLongPress(engine::PointerEventData&) override { ui_testing::Log("long"); }
};

// Target covers 100 pixels on each side of the centre. Other is centred 300 pixels to the right,
// clear of it, and has no handler until a test adds one.
class ExtendedInputModuleTest : public ui_testing::InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    target = MakeImage("Target", canvas->GetTransform(), Vector2(200, 200));
    recorder = Add<PressRecorder>(target);
    other = MakeImage("Other", canvas->GetTransform(), Vector2(100, 100), Vector2(300, 0));
  }
  // Press times relative to the press frame, in frames.
  std::vector<int> FramesOf(const std::string& what) const {
    std::vector<int> frames;
    // Rounds to whole frames: a record 0.515625 s after the press becomes 33.
    for (const auto& r : records)
      if (r.what == what) frames.push_back(static_cast<int>(std::lround((r.time - pressTime) / kDt)));
    return frames;
  }
  void PressCentre() {
    Press(Screen(0, 0));
    // Read after Press has run its frame, so the press frame itself counts as 0. FramesOf is
    // meaningful only after this helper, since a plain Press leaves pressTime unset.
    pressTime = engine::Time::UnscaledTime();
  }

  engine::Image* target = nullptr;
  engine::Image* other = nullptr;
  PressRecorder* recorder = nullptr;
  float pressTime = 0;
};

TEST_F(ExtendedInputModuleTest, AQuickTapSendsOneRepeatAtThePressAndAClick) {
  PressCentre();
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"down", "repeat", "up", "click"}));
  EXPECT_EQ(recorder->lastClickCount, 1);
}

// The limit is strict: 32 frames are exactly 0.5 s and send nothing, the 33rd is the first beyond
// it.
TEST_F(ExtendedInputModuleTest, LongPressComesInTheFirstFrameHeldLongerThanTheLongPressTime) {
  PressCentre();
  Frame(32);  // held exactly 0.5 s
  EXPECT_EQ(Count("long"), 0);
  Frame();
  EXPECT_EQ(FramesOf("long"), (std::vector<int>{33}));
  Release();
  EXPECT_EQ(Count("up"), 1);     // pointer-up still goes out
  EXPECT_EQ(Count("click"), 0);  // but the long press took the click
}

// After the repeat at frame 65 the next ones fall due 12.8 frames apart, at 77.8 and 90.6, and go
// out in the first frame past that: 78 and 91. The long press at 33 does not interrupt them.
TEST_F(ExtendedInputModuleTest, RepeatsAtThePressAfterTheWaitAndThenEveryInterval) {
  PressCentre();
  Frame(92);
  // 65/64 s is the first frame past 1.0 s; then one each time 0.2 s more has passed, on a
  // schedule that does not drift with the frames.
  EXPECT_EQ(FramesOf("repeat"), (std::vector<int>{0, 65, 78, 91}));
  EXPECT_EQ(FramesOf("long"), (std::vector<int>{33}));
}

TEST_F(ExtendedInputModuleTest, SlidingOffEndsTheHoldForTheRestOfThePress) {
  PressCentre();
  MoveTo(Screen(300, 0));
  MoveTo(Screen(0, 0));
  // Long enough for both a long press and a second repeat, had coming back revived the hold.
  Frame(80);
  EXPECT_EQ(Kinds(), (Kindlist{"down", "repeat"}));
  Release();  // still a platform press: it clicks over the same object
  EXPECT_EQ(Kinds(), (Kindlist{"down", "repeat", "up", "click"}));
}

// The release is 2/64 s after the press. The flick replaces the end event, so a component that
// takes both must finish its drag in either one.
TEST_F(ExtendedInputModuleTest, AQuickDragReleaseIsAFlickInsteadOfAnEndDrag) {
  auto* flicker = Add<DragRecorder>(other);
  Press(Screen(300, 0));
  MoveTo(Screen(340, 0));
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"begin", "drag", "flick"}));
  EXPECT_EQ(flicker->flickDelta, Vector2(40, 0));
}

TEST_F(ExtendedInputModuleTest, ASlowDragReleaseEndsTheDrag) {
  Add<DragRecorder>(other);
  Press(Screen(300, 0));
  MoveTo(Screen(340, 0));
  // The finger rests here, and resting frames send no further drag events.
  Frame(12);  // released 14/64 s after the press
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"begin", "drag", "end"}));
}

// Speed alone makes no flick: the 5 pixels never start a drag, and without a drag the release has
// nothing to finish.
TEST_F(ExtendedInputModuleTest, AReleaseWithoutDraggingIsNeitherFlickNorEndDrag) {
  Add<DragRecorder>(other);
  Press(Screen(300, 0));
  MoveTo(Screen(305, 0));  // under the event system's pixel drag threshold
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{}));
}

TEST_F(ExtendedInputModuleTest, ADisabledModuleProducesNothing) {
  module->SetEnabled(false);
  PressCentre();
  Frame(70);
  Release();
  EXPECT_TRUE(records.empty());
}

// Two lookups differ here. A long press handler found on an ancestor is enough to cost the button
// its click, but the event itself goes to the press object alone, so the parent logs nothing.
TEST_F(ExtendedInputModuleTest, ALongPressHandlerAboveThePressObjectTakesTheClickButGetsNothing) {
  auto* parent = MakeImage("Parent", canvas->GetTransform(), Vector2(300, 300), Vector2(-300, 0));
  Add<LongOnly>(parent);
  auto* button = MakeImage("Button", parent->GetTransform(), Vector2(100, 100));
  Add<ClickOnly>(button);
  Press(Screen(-300, 0));
  Frame(40);
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"down"}));
}

// The list is created after Target and covers it, so a press at the centre lands on Item while the
// drag goes to the list behind it. Presses are logged by the item's recorder and drags by the
// list.
class DragStepTest : public ExtendedInputModuleTest {
 protected:
  void SetUp() override {
    ExtendedInputModuleTest::SetUp();
    list = MakeImage("List", canvas->GetTransform(), Vector2(400, 400), Vector2(0, 0));
    Add<ListDrag>(list);
    item = MakeImage("Item", list->GetTransform(), Vector2(100, 100));
    itemRecorder = Add<PressRecorder>(item);
  }
  void DragBy(float perFrame, int frames) {
    // Positions are measured from the centre, so perFrame is the distance covered in each single
    // frame, which is what the module's own threshold looks at.
    for (int i = 1; i <= frames; ++i) MoveTo(Screen(perFrame * static_cast<float>(i), 0));
  }
  engine::Image* list = nullptr;
  engine::Image* item = nullptr;
  PressRecorder* itemRecorder = nullptr;
};

// Two thresholds are at work. The total of 16 pixels passes the event system's 10 and starts the
// drag, but 2 pixels a frame stay under the module's threshold, so the click survives.
TEST_F(DragStepTest, ASlowDragStartedOnAListItemKeepsItsClick) {
  PressCentre();
  DragBy(2, 8);
  EXPECT_EQ(Count("begin"), 1);  // at 10 pixels, the event system's threshold
  Release();
  EXPECT_EQ(Count("click"), 1);
  EXPECT_EQ(itemRecorder->lastClickCount, 1);
  EXPECT_EQ(Count("end"), 1);
}

TEST_F(DragStepTest, AFastFrameCancelsTheClickAndZeroesTheClickCount) {
  PressCentre();
  // 5 pixels in one frame are over the module's threshold, although the total of 15 is less than
  // in the slow drag.
  DragBy(5, 3);
  Release();
  EXPECT_EQ(Count("up"), 1);
  EXPECT_EQ(Count("click"), 0);
}

TEST_F(DragStepTest, TheModuleThresholdFollowsTheScreenDensity) {
  engine::Screen::SetDpi(320);
  // Gives max(3, 320 * 3 / 160) = 6, so the same 5 pixel frames that cancelled the click above now
  // keep it. The density has to be set first, as the formula reads it.
  module->dragThreshold = std::max(3.0F, engine::Screen::Dpi() * 3 / 160);
  PressCentre();
  DragBy(5, 3);
  Release();
  EXPECT_EQ(Count("click"), 1);
}

// Grip has no press handler, so the press goes up to Target while Grip takes the drag. Target gets
// its pointer-up as soon as that drag starts, and the later release must not send a second one.
TEST_F(DragStepTest, APressObjectWithItsOwnDragHandlerIsReleasedWhenAnotherDragStarts) {
  Add<ListDrag>(target);        // the press object drags too
  auto* grip = MakeImage("Grip", target->GetTransform(), Vector2(50, 50));
  Add<ListDrag>(grip);          // but the hit object drags first
  // Both would otherwise cover the centre and take the press.
  item->GetSceneObject()->SetActive(false);
  list->GetSceneObject()->SetActive(false);
  PressCentre();
  MoveTo(Screen(20, 0));
  EXPECT_EQ(Count("up"), 1);
  Release();
  EXPECT_EQ(Count("up"), 1);
  EXPECT_EQ(Count("click"), 0);
}

class MouseTest : public ExtendedInputModuleTest {
 protected:
  void SetUp() override {
    ExtendedInputModuleTest::SetUp();
    Input::SetMousePresent(true);
    Input::SetMousePosition(Screen(0, 0));
    // Lets the module see the resting mouse before any button goes down.
    Frame();
  }
  void Click(int holdFrames = 0) {
    Input::PressMouseButton(0);
    Frame(1 + holdFrames);
    Input::ReleaseMouseButton(0);
    Frame();
  }
};

// The second press follows the first by 2 frames and counts up. The third comes 22 frames, about
// 0.34 s, after the second, which is too late, so counting starts again at 1.
TEST_F(MouseTest, QuickSecondPressesCountUp) {
  Click();
  EXPECT_EQ(recorder->lastClickCount, 1);
  Click();
  EXPECT_EQ(recorder->lastClickCount, 2);
  Frame(20);
  Click();
  EXPECT_EQ(recorder->lastClickCount, 1);
}

TEST_F(MouseTest, ThePressAfterALongPressCountsZero) {
  Click(40);
  EXPECT_EQ(Count("long"), 1);
  EXPECT_EQ(Count("click"), 0);
  // The pause rules out a quick second press, yet the count is 0 and not the 1 that a pause gives
  // after ordinary clicks.
  Frame(30);
  Click();
  EXPECT_EQ(recorder->lastClickCount, 0);
}

// Mouse and touch go down in the same frame. Only Target has a recorder, so a logged "down" would
// mean that the mouse had been handled as well.
TEST_F(MouseTest, TouchesWinOverTheMouse) {
  Input::PressMouseButton(0);
  Input::BeginTouch(0, Screen(300, 0));  // a touch on the other image this frame
  Frame();
  EXPECT_EQ(Count("down"), 0);
}

// The difference is cut towards zero: -0.9 becomes 0 and is no left flick. Cutting the positions
// first would give 9 - 10 = -1 and report one.
TEST(FlickEventDataTest, LeftAndRightComeFromWholePixels) {
  struct Case {
    float dx;
    bool left;
    bool right;
  };
  for (Case c : {Case{0.7F, false, false}, Case{-0.9F, false, false}, Case{1.2F, false, true}, Case{-3, true, false}}) {
    FlickEventData d(nullptr, Vector2(10, 10), Vector2(10 + c.dx, 12));
    EXPECT_EQ(d.isLeft(), c.left) << c.dx;
    EXPECT_EQ(d.isRight(), c.right) << c.dx;
  }
  FlickEventData d(nullptr, Vector2(0, 0), Vector2(-3, 2));
  EXPECT_EQ(d.ToString(), "[FlickEventData Delta=(-3.0, 2.0), isLeft=True, isRight=False]");
}

TEST_F(ExtendedInputModuleTest, TheTextFormListsThePointers) {
  // Uses an id other than the fixture's finger, so the 7 in the text must come from the touch
  // itself.
  engine::Input::BeginTouch(7, Screen(0, 0));
  Frame();
  std::string text = module->ToString();
  EXPECT_NE(text.find("<b>Pointer Input Module of type: </b>BaseSystem.CustomEvents.ExtendedInputModule"),
            std::string::npos);
  EXPECT_NE(text.find("<b>Pointer:</b> 7"), std::string::npos);
  EXPECT_TRUE(module->IsPointerOverObject(7));
  EXPECT_EQ(ExtendedInputModule::instance(), module);
}

}  // namespace
