/*
 * Feeds simulated key, touch and mouse events into Input and checks what game code would read on
 * the following frames. Events are queued between frames and become visible at the next Step(), so
 * the tests queue first, step, then query. Down, up and scroll values last a single frame, while
 * held state persists until a release is processed. World::Reset() drops this state along with the
 * quit flag.
 */
#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public engine::testing::EngineTest {};

TEST_F(InputTest, AKeyIsDownForOneFrameHeldUntilReleasedThenUpForOneFrame) {
  Input::PressKey(KeyCode::Escape);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  // The Escape key also drives the button named Cancel, so both queries agree in the same frame.
  EXPECT_TRUE(Input::GetButtonDown("Cancel"));
  Step();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
  Input::ReleaseKey(KeyCode::Escape);
  // In the release frame the up flag is set and the held flag is already clear; the two do not
  // overlap.
  Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
  Step();
  EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
}

// Press and release both arrive before the step. Both edges must be reported or a quick tap would
// be lost, yet the key never reads as held.
TEST_F(InputTest, ATapBetweenFramesIsDownAndUpInTheSameFrame) {
  Input::TapKey(KeyCode::Return);
  Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return));
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::Return));
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));
  EXPECT_TRUE(Input::GetButtonDown("Submit"));
}

TEST_F(InputTest, AxesComeFromTheirKeys) {
  Input::PressKey(KeyCode::LeftArrow);
  Input::PressKey(KeyCode::W);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), -1);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1);
  EXPECT_TRUE(Input::GetButtonDown("Horizontal"));
  // The left arrow is still held, so adding D sums -1 and 1 to 0 instead of letting the latest key
  // win.
  Input::PressKey(KeyCode::D);
  Step();
  EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 0);
  // Reading Jump yields 0 and logs an error that mentions the name, so a bad axis name does not
  // stop the caller.
  EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "Jump"));
}

// Four events are queued at once but played back over several frames: Began, one merged Moved,
// Ended, then gone. Without this spreading, a quick swipe would skip phases that game code waits
// for.
TEST_F(InputTest, ATouchTakesOneStepPerFrame) {
  Input::BeginTouch(3, Vector2(10, 10));
  Input::MoveTouch(3, Vector2(20, 10));
  Input::MoveTouch(3, Vector2(30, 15));
  Input::EndTouch(3);
  Step();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);  // both moves merge
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 15));
  // The delta spans both moves: (30, 15) minus the starting (10, 10) is (20, 5).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 5));
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(30, 15));
  Step();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AnUnmovedTouchIsStationary) {
  Input::BeginTouch(0, Vector2(5, 5));
  // The first of the two steps shows Began; the second has no new event and so reports Stationary.
  Step(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero);
  Input::CancelTouch(0);
  Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, AFingerOnTheScreenCountsAsAHeldKeyUntilItsEndFrame) {
  Step();
  EXPECT_FALSE(Input::AnyKey());
  Input::BeginTouch(4, Vector2(5, 5));
  Step();
  EXPECT_TRUE(Input::AnyKey());
  EXPECT_TRUE(Input::AnyKeyDown());
  Step();
  EXPECT_TRUE(Input::AnyKey()) << "a stationary finger is still held";
  EXPECT_FALSE(Input::AnyKeyDown());
  Input::EndTouch(4);
  Step();
  EXPECT_FALSE(Input::AnyKey()) << "the frame of its end no longer holds";
  // Begin and cancel are queued together, so the finger still gets one Began frame that counts as
  // held, and the cancel shows a frame later.
  Input::BeginTouch(5, Vector2(5, 5));
  Input::CancelTouch(5);
  Step();
  EXPECT_TRUE(Input::AnyKey());
  Step();
  EXPECT_FALSE(Input::AnyKey());
}

// Quit() only sets a flag here and returns, which is why the checks after it can run.
TEST_F(InputTest, AQuitRequestIsRecordedOnceAndForgottenByAFreshWorld) {
  EXPECT_FALSE(engine::Application::IsQuitting());
  engine::Application::Quit();
  engine::Application::Quit();
  EXPECT_TRUE(engine::Application::IsQuitting());
  engine::World::Reset();
  EXPECT_FALSE(engine::Application::IsQuitting());
}

TEST_F(InputTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  Input::SetMultiTouchEnabled(false);
  Input::BeginTouch(0, Vector2(1, 1));
  Input::BeginTouch(1, Vector2(2, 2));
  Step();
  EXPECT_EQ(Input::TouchCount(), 1);
  Input::SetMultiTouchEnabled(true);
  // Finger 1 was dropped while multi-touch was off and does not come back; finger 2 therefore
  // takes index 1.
  Input::BeginTouch(2, Vector2(3, 3));
  Step();
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 2);
}

TEST_F(InputTest, MouseButtonsPositionAndScroll) {
  Input::SetMousePosition(Vector2(100, 50));
  Input::PressMouseButton(0);
  Input::ScrollMouse(Vector2(0, 2));
  Step();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(1));
  EXPECT_EQ(Input::MousePosition(), engine::Vector3(100, 50, 0));
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
  // With no new events the button stays held, but the scroll delta falls back to zero.
  Step();
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2::zero);
  EXPECT_FALSE(Input::GetMouseButton(7));
}

TEST_F(InputTest, AFreshWorldHasNoInput) {
  Input::PressKey(KeyCode::A);
  Input::BeginTouch(0, Vector2(1, 1));
  // The reset comes before the step, so events that are still queued must be discarded too.
  engine::World::Reset();
  Step();
  EXPECT_FALSE(Input::GetKey(KeyCode::A));
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
