/*
 * Checks how TimeRemains writes the time left into the Text on its own object, and when it reports
 * that time has run out. Make() fills the Text with a pattern before it adds the component, which
 * takes its format from there. The remaining time follows a device clock that moves only through
 * Advance(); the text is written at once by SetEndTime() and afterwards on each Step().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/TimeManager.h"
#include "app/TimeRemains.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/support/EngineTest.h"

namespace {

using app::TimeManager;
using app::TimeRemains;
using platform::DateTime;
using platform::TimeSpan;

// A white colon with alpha 00: it stays in the text but cannot be seen, so the digits keep their
// places while it blinks.
const char* kHidden = "<color=#FFFFFF00>:</color>";

class TimeRemainsTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    device = std::make_shared<platform::ManualDeviceClock>(
        *DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, platform::DateTimeKind::Utc), 540);
    platform::DeviceClock::Install(device);
    // The device's own time is passed as the server time, so the offset is zero. The clock must be
    // installed first.
    TimeManager::Initialize(TimeManager::Mode::Relative, device->UtcNow());
  }

  TimeRemains* Make(const std::string& pattern) {
    engine::SceneObject* object = engine::SceneObject::Create("remains");
    text = object->AddComponent<engine::Text>();
    text->SetText(pattern);
    return object->AddComponent<TimeRemains>();
  }

  std::shared_ptr<platform::ManualDeviceClock> device;
  engine::Text* text = nullptr;
};

TEST_F(TimeRemainsTest, TheSeparatorBlinksEachHalfSecond) {
  TimeRemains* remains = Make("hh:mm:ss");
  EXPECT_EQ(remains->format(), "hh:mm:ss");
  // 3723.7 s is 1 h 2 min 3.7 s. The fraction .7 lies in the half second that hides the colons,
  // and .2 lies in the half that shows them.
  remains->SetEndTime(TimeManager::Now() + TimeSpan::FromSeconds(3723.7));
  EXPECT_EQ(text->GetText(), std::string("01") + kHidden + "02" + kHidden + "03");
  device->Advance(TimeSpan::FromSeconds(0.5));  // 3.2 s into the minute
  Step();
  EXPECT_EQ(text->GetText(), "01:02:03");
  EXPECT_FALSE(remains->isTimeLimit());
}

TEST_F(TimeRemainsTest, PlainTextsAndNoBlinkWithoutRichText) {
  TimeRemains* remains = Make("");
  text->SetSupportRichText(false);
  // 93784.7 s is 1 day 2 h 3 min 4.7 s, and an empty pattern prints all of it. At .7 the colons
  // would be hidden, but without rich text no colour tag may be written.
  remains->SetEndTime(TimeManager::Now() + TimeSpan::FromSeconds(93784.7));
  EXPECT_EQ(text->GetText(), "1.02:03:04.7000000");
  remains->SetFormat("HH:mm");  // a date pattern wraps at a day
  Step();
  EXPECT_EQ(text->GetText(), "02:03");
}

TEST_F(TimeRemainsTest, TheCallbackRunsOnceWhenTimeRunsOut) {
  TimeRemains* remains = Make("HH:mm:ss");
  int calls = 0;
  remains->onOverTimeLimit = [&] { ++calls; };
  remains->SetEndTime(TimeManager::Now());  // exactly now: at the limit, but not over it
  EXPECT_TRUE(remains->isTimeLimit());
  EXPECT_EQ(calls, 0);
  Step(3);
  EXPECT_EQ(calls, 0);
  // One tick past the end is enough to be over the limit, and three more frames still bring only
  // one call.
  device->Advance(TimeSpan::FromTicks(1));
  Step(3);
  EXPECT_EQ(calls, 1);
  // The remaining time stops at zero and does not turn negative.
  EXPECT_EQ(remains->timeSpan(), TimeSpan::Zero());
  EXPECT_EQ(text->GetText(), "00:00:00");

  // An end already past when it is set.
  remains->SetEndTime(TimeManager::Now() - TimeSpan::FromHours(1));
  Step(2);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(remains->isTimeLimit());
  EXPECT_EQ(text->GetText(), "00:00:00");
}

TEST_F(TimeRemainsTest, ResetStopsCountingAndKeepsTheText) {
  TimeRemains* remains = Make("mm:ss");
  text->SetSupportRichText(false);
  remains->SetEndTime(TimeManager::Now() + TimeSpan::FromSeconds(90));
  EXPECT_EQ(text->GetText(), "01:30");
  remains->Reset();
  device->Advance(TimeSpan::FromSeconds(30));
  Step();
  // A running count would show 01:00 by now.
  EXPECT_EQ(text->GetText(), "01:30");
}

TEST_F(TimeRemainsTest, AnUnusablePatternLeavesTheText) {
  // The quote is never closed, so the pattern cannot be formatted. The result is nullopt, and the
  // component then leaves its text alone.
  EXPECT_EQ(TimeRemains::RemainingText(TimeSpan::FromSeconds(5), "'open", false, engine::Color::white), std::nullopt);
  TimeRemains* remains = Make("'open");
  remains->SetEndTime(TimeManager::Now() + TimeSpan::FromSeconds(5));
  EXPECT_EQ(text->GetText(), "'open");
}

TEST_F(TimeRemainsTest, TheHiddenColonTakesTheTextColour) {
  // The channels are cut, not rounded: 0.5 times 255 is 127.5 and becomes 7F. Alpha is written as
  // 00 although the colour is opaque.
  const engine::Color color(1.0f, 0.5f, 0.0f, 1.0f);
  EXPECT_EQ(TimeRemains::RemainingText(TimeSpan::FromSeconds(61.6), "mm:ss", true, color),
            "01<color=#FF7F0000>:</color>01");
}

}  // namespace
