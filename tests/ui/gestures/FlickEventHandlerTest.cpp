/*
 * Checks how a press, its drags and the release are turned into a flick, a click or nothing. Most
 * tests hand pointer events straight to a component and advance the clock themselves; the last one
 * sends a swipe through the input module instead. The handler measures a stroke from its start
 * point and time, which slow drags move forward, and classifies it on release, so events must
 * arrive as down, drags, up. The trigger, logger, observer and animator tests then follow the
 * resulting data into events, text and movement.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/input/InputModuleFixture.h"
#include "ui/gestures/FlickEventHandler.h"
#include "ui/gestures/FlickEventTrigger.h"
#include "ui/input/FlickEventAnimator.h"
#include "ui/input/FlickEventLogger.h"
#include "ui/input/FlickEventObserver.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;
using Gestures::FlickEventData;
using Gestures::MoveDirection8;
using Gestures::MoveDirectionType;

// Exposes the handler's protected hooks as lists and counters. Each flick is copied, as the hook
// receives a reference to data it does not own.
class RecordingFlick : public Gestures::FlickEventHandler {
 public:
  std::vector<FlickEventData> flicks;
  int clicks = 0;
  int drags = 0;

 protected:
  void OnFlick(FlickEventData& data) override { flicks.push_back(data); }
  void OnClick() override { ++clicks; }
  void OnDragged(PointerEventData&) override { ++drags; }
};

// Pointer events handed straight to the handler, on frames of 1/64 s.
class FlickEventHandlerTest : public engine::testing::EngineTest {
 protected:
  // A power of two, so adding up frame times causes no rounding of its own.
  static constexpr float kDt = 1.0F / 64;

  void SetUp() override {
    EngineTest::SetUp();
    handler = engine::SceneObject::Create("Pad")->AddComponent<RecordingFlick>();
  }

  // Builds an event without an event system; position and delta are what these tests supply. A
  // press leaves the delta at zero.
  static PointerEventData At(Vector2 position, Vector2 delta = Vector2()) {
    PointerEventData e(nullptr);
    e.SetPosition(position);
    e.SetDelta(delta);
    return e;
  }
  void Down(Vector2 p) {
    auto e = At(p);
    handler->OnPointerDown(e);
    // Remembered so that the next drag can work out its delta from this point.
    last = p;
    Step(1, kDt);
  }
  void Drag(Vector2 p) {
    // The delta is the distance since the previous event, and the handler compares it with
    // minDelta to tell slow moves from fast ones.
    auto e = At(p, p - last);
    handler->OnDrag(e);
    last = p;
    Step(1, kDt);
  }
  // Neither moves the clock nor updates last: the release happens at the time the last step
  // reached, and the next Down sets last again.
  void Up(Vector2 p) {
    auto e = At(p, p - last);
    handler->OnPointerUp(e);
  }
  // One fast drag covers the whole distance, and the release at the same point adds none. Tests
  // that need slow or several moves call the steps themselves.
  void Stroke(Vector2 from, Vector2 to) {
    Down(from);
    Drag(to);
    Up(to);
  }

  RecordingFlick* handler = nullptr;
  Vector2 last;
};

TEST_F(FlickEventHandlerTest, DefaultsOfTheHandler) {
  EXPECT_EQ(handler->type, MoveDirectionType::Direction4);
  EXPECT_TRUE(handler->horizontal && handler->vertical && handler->diagonal);
  EXPECT_FALSE(handler->dragNotice);
  // The strokes in the later tests are sized around this length of 10 and the slow-move limit of 1
  // below.
  EXPECT_FLOAT_EQ(handler->threshold, 10);
  EXPECT_FLOAT_EQ(handler->minDelta, 1);
}

TEST_F(FlickEventHandlerTest, AFlickCarriesItsStrokeAndTime) {
  Down(Vector2(100, 100));
  Drag(Vector2(120, 100));
  Drag(Vector2(140, 100));
  Up(Vector2(140, 100));
  ASSERT_EQ(handler->flicks.size(), 1u);
  const FlickEventData& f = handler->flicks[0];
  EXPECT_EQ(f.PressPosition, Vector2(100, 100));
  EXPECT_EQ(f.ReleasePosition, Vector2(140, 100));
  EXPECT_EQ(f.Direction, MoveDirection8::Right);
  // The clock stands still during the release, so three frames of 1/64 s give 0.046875 s.
  EXPECT_NEAR(f.ElapsedTime, 3 * kDt, 1e-5);  // the press and two drags each took a frame
  EXPECT_EQ(handler->clicks, 0);
}

TEST_F(FlickEventHandlerTest, ShortStrokesAreClicksOnlyWhenReleasedAtTheStart) {
  // Exactly the threshold is a flick.
  Stroke(Vector2(0, 0), Vector2(0, 10));
  ASSERT_EQ(handler->flicks.size(), 1u);
  EXPECT_EQ(handler->flicks[0].Direction, MoveDirection8::Up);

  // Shorter and released elsewhere: nothing.
  Stroke(Vector2(0, 0), Vector2(9, 0));
  // Nine pixels fall short of the threshold of 10, and the release away from the press rules out a
  // click too.
  EXPECT_EQ(handler->flicks.size(), 1u);
  EXPECT_EQ(handler->clicks, 0);

  // Released where it started: a click.
  Down(Vector2(50, 50));
  Up(Vector2(50, 50));
  EXPECT_EQ(handler->clicks, 1);
  EXPECT_EQ(handler->flicks.size(), 1u);
}

TEST_F(FlickEventHandlerTest, SlowMovesRestartTheStroke) {
  Down(Vector2(0, 0));
  Drag(Vector2(1, 0));    // 1 pixel: at the limit, the stroke starts here
  Drag(Vector2(1.5F, 0));  // slower still: starts again
  // Drag steps the clock after sending its event, so one frame is taken off to get the time at
  // which the slow move arrived.
  const float slowEnd = engine::Time::Now() - kDt;
  Drag(Vector2(30, 0));
  Drag(Vector2(60, 0));
  Up(Vector2(60, 0));
  ASSERT_EQ(handler->flicks.size(), 1u);
  EXPECT_EQ(handler->flicks[0].PressPosition, Vector2(1.5F, 0));
  // The start time moved together with the start point. From the last slow move to the release
  // three frames pass, although five went by since the press.
  EXPECT_NEAR(handler->flicks[0].ElapsedTime, engine::Time::Now() - slowEnd, 1e-5);

  // A slow finish leaves a stroke too short to count: released elsewhere, so nothing.
  Down(Vector2(0, 0));
  Drag(Vector2(40, 0));
  // Half a pixel is slow, so the stroke now starts at 40.5. The release at 41 is half a pixel
  // away: too short for a flick, yet not at the start, so no click either.
  Drag(Vector2(40.5F, 0));
  Up(Vector2(41, 0));
  EXPECT_EQ(handler->flicks.size(), 1u);
  EXPECT_EQ(handler->clicks, 0);
}

TEST_F(FlickEventHandlerTest, RefusedDirectionsAreIgnored) {
  handler->horizontal = false;
  // A leftward stroke of 50 is long enough to count, so the switched-off axis is the sole reason
  // it is dropped.
  Stroke(Vector2(100, 0), Vector2(50, 0));
  EXPECT_TRUE(handler->flicks.empty());
  Stroke(Vector2(0, 0), Vector2(0, 50));
  ASSERT_EQ(handler->flicks.size(), 1u);
  EXPECT_EQ(handler->flicks[0].Direction, MoveDirection8::Up);

  // Diagonals only exist with eight directions.
  handler->horizontal = true;
  handler->diagonal = false;
  Stroke(Vector2(0, 0), Vector2(30, 30));
  ASSERT_EQ(handler->flicks.size(), 2u);
  // With four directions an exact 45 degree stroke still resolves to one of them, here Up, and the
  // diagonal switch has no say.
  EXPECT_EQ(handler->flicks[1].Direction, MoveDirection8::Up);
  handler->type = MoveDirectionType::Direction8;
  // The same stroke is now a real diagonal and is dropped, not turned into its nearest straight
  // direction.
  Stroke(Vector2(0, 0), Vector2(30, 30));
  EXPECT_EQ(handler->flicks.size(), 2u);
  handler->vertical = false;
  Stroke(Vector2(0, 0), Vector2(0, -30));
  EXPECT_EQ(handler->flicks.size(), 2u);
  // Shows that the refusals above have not blocked the handler: with horizontal on again, Left
  // gets through.
  Stroke(Vector2(0, 0), Vector2(-30, 0));
  ASSERT_EQ(handler->flicks.size(), 3u);
  EXPECT_EQ(handler->flicks[2].Direction, MoveDirection8::Left);
}

TEST_F(FlickEventHandlerTest, DragsAreForwardedOnlyWhenAsked) {
  Stroke(Vector2(0, 0), Vector2(0, 50));
  EXPECT_EQ(handler->drags, 0);
  handler->dragNotice = true;
  Stroke(Vector2(0, 0), Vector2(0, 50));
  // Stroke sends a single drag, so one notice is expected.
  EXPECT_EQ(handler->drags, 1);
}

TEST_F(FlickEventHandlerTest, AReleaseWithoutAPressReportsNothing) {
  // There is no start point to compare with, so not even a click may come of it.
  Up(Vector2(0, 0));
  EXPECT_EQ(handler->clicks, 0);
  EXPECT_TRUE(handler->flicks.empty());
}

TEST_F(FlickEventHandlerTest, TheTriggerRaisesDirectionAndStroke) {
  auto* trigger = handler->GetSceneObject()->AddComponent<Gestures::FlickEventTrigger>();
  auto* observer = engine::SceneObject::Create("Log")->AddComponent<CustomEvent_Sample::FlickEventObserver>();
  observer->text = observer->GetSceneObject()->AddComponent<engine::Text>();
  // Binds the observer's method by its name, so renaming that method means changing this string
  // too. The second listener is a plain callback on the same event.
  trigger->onFlick.AddPersistentListener(observer, "FlickEventFromTrigger");
  std::vector<std::pair<MoveDirection8, Vector2>> seen;
  trigger->onFlick.AddListener([&](MoveDirection8 d, Vector2 v) { seen.emplace_back(d, v); });
  // Needed for the DownLeft below, because diagonals do not exist with four directions.
  trigger->type = MoveDirectionType::Direction8;

  auto down = At(Vector2(10, 10));
  trigger->OnPointerDown(down);
  auto up = At(Vector2(-20, -20));
  // No drag is sent in between: the stroke comes from the press and release positions, -20 - 10 =
  // -30 on both axes.
  trigger->OnPointerUp(up);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, MoveDirection8::DownLeft);
  EXPECT_EQ(seen[0].second, Vector2(-30, -30));
  EXPECT_EQ(observer->text->GetText(),
            "OnFlick From FlickEventTrigger\n  Direction=MoveDirection.DownLeft\n  Delta=(-30.0, -30.0)\n");
}

TEST_F(FlickEventHandlerTest, TheLoggerWritesTheFlickAndADragEmptiesIt) {
  auto* logger = handler->GetSceneObject()->AddComponent<CustomEvent_Sample::FlickEventLogger>();
  logger->text = engine::SceneObject::Create("Text")->AddComponent<engine::Text>();
  auto down = At(Vector2(0, 0));
  logger->OnPointerDown(down);
  Step(1, kDt);
  auto up = At(Vector2(0, -30));
  logger->OnPointerUp(up);
  // Angles run counter-clockwise from the right, which puts straight down at 270. One frame of
  // 1/64 s gives the time 0.015625.
  EXPECT_EQ(logger->text->GetText(),
            "OnFlick\n  Direction = MoveDirection.Down\n  Axis = Vertical\n  From -> To = (0.0, 0.0) -> (0.0, -30.0)\n"
            "  Delta = (0.0, -30.0)\n  Angle = 270.00\n  Time = 0.015625\n  Length = 30.00\n");
  logger->OnBeginDrag(down);
  EXPECT_EQ(logger->text->GetText(), "");
}

TEST_F(FlickEventHandlerTest, TheAnimatorThrowsItsObjectAlongTheFlick) {
  auto* animator = engine::SceneObject::Create("Card")->AddComponent<CustomEvent_Sample::FlickEventAnimator>();
  // A quarter second is 16 frames of 1/64 s, which makes the 8 frames stepped below exactly half.
  animator->animationTime = 0.25F;
  animator->GetSceneObject()->GetTransform()->SetPosition(engine::Vector3(5, 5, 0));
  auto down = At(Vector2(0, 0));
  animator->OnPointerDown(down);
  auto up = At(Vector2(-40, 0));
  animator->OnPointerUp(up);
  Step(8, kDt);  // halfway
  // The object starts at 5 and travels the stroke's own 40 pixels to the left, so 20 are done at
  // this point.
  EXPECT_NEAR(animator->GetSceneObject()->GetTransform()->Position().x, 5 - 20, 1e-3);
  // Brings the total to 20 frames, beyond the 16 needed, to show that the object stops at its goal
  // and the routine ends.
  Step(12, kDt);
  EXPECT_NEAR(animator->GetSceneObject()->GetTransform()->Position().x, 5 - 40, 1e-3);
  EXPECT_NEAR(animator->GetSceneObject()->GetTransform()->Position().y, 5, 1e-3);
  EXPECT_EQ(animator->RunningRoutineCount(), 0u);

  // None has no angle, so the result is empty rather than 0, which would be a real direction.
  EXPECT_FALSE(CustomEvent_Sample::FlickEventAnimator::SimpleAnimator::AngleOf(MoveDirection8::None));
  EXPECT_EQ(CustomEvent_Sample::FlickEventAnimator::SimpleAnimator::AngleOf(MoveDirection8::DownRight), 315);
}

// Through the event system: the handler takes the press itself, so the drags and the release
// reach it, and the module's own flick goes elsewhere.
class FlickGestureOnInputTest : public ui_testing::InputModuleTest {};

TEST_F(FlickGestureOnInputTest, ASwipeOnTheObjectIsClassified) {
  // Large enough that the press and both moves, up to 90 above the middle, stay over the pad.
  engine::Image* pad = MakeImage("Pad", canvas->GetSceneObject()->GetTransform(), Vector2(400, 400));
  auto* trigger = pad->GetSceneObject()->AddComponent<Gestures::FlickEventTrigger>();
  std::vector<MoveDirection8> seen;
  trigger->onFlick.AddListener([&](MoveDirection8 d, Vector2) { seen.push_back(d); });

  Press(Screen(0, 0));
  MoveTo(Screen(0, 40));
  MoveTo(Screen(0, 90));
  Release();
  // Two moves and one release belong to one swipe, so a single flick is raised.
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], MoveDirection8::Up);
}

}  // namespace
