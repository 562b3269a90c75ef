/*
 * Checks the components that turn input events into callbacks, along with the detectors that time
 * or measure touches themselves. The trigger and handler tests script a finger through the real
 * input module or call a handler directly, and listeners write tags to the shared log that the
 * tests compare in order. LongPressEvent and TouchDetector need no input module: their fixtures
 * step frames with chosen lengths or move raw touches. Since the log is global, each fixture that
 * uses it clears it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "engine/Templates.h"
#include "engine/ui/Button.h"
#include "tests/ui/input/InputModuleFixture.h"
#include "ui/input/ExtendedEventTrigger.h"
#include "ui/input/FlickEventHandler.h"
#include "ui/input/LongPressEvent.h"
#include "ui/input/LongPressEventHandler.h"
#include "ui/input/RepeatEventHandler.h"
#include "ui/input/TouchDetector.h"

namespace {

using BaseSystem::CustomEvents::ExtendedEventTrigger;
using BaseSystem::CustomEvents::ExtendedEventTriggerType;
using BaseSystem::CustomEvents::FlickEventData;
using BaseSystem::CustomEvents::FlickEventHandler;
using BaseSystem::CustomEvents::LongPressEvent;
using BaseSystem::CustomEvents::LongPressEventHandler;
using BaseSystem::CustomEvents::RepeatEventHandler;
using engine::Input;
using engine::Vector2;
using ui_testing::Count;
using ui_testing::Kinds;
using ui_testing::Log;
using Kindlist = std::vector<std::string>;

// The listener that the template test names in its JSON. The type name and the method name are
// looked up as text, so both registrations below must match the strings in that data.
class TriggerTarget : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Test.TriggerTarget";
  // The event arrives as the base type; the cast shows whether real pointer data was passed along.
  void Seen(engine::BaseEventData* data) { Log(dynamic_cast<engine::PointerEventData*>(data) ? "pointer" : "other"); }
};
ENGINE_REGISTER_TYPE(TriggerTarget);
ENGINE_REGISTER_EVENT_METHOD(TriggerTarget, Seen);

ExtendedEventTrigger::Entry EntryOf(ExtendedEventTriggerType id, const std::string& tag) {
  ExtendedEventTrigger::Entry e;
  e.eventID = id;
  // The tag is captured by value because the listener runs long after this function has returned.
  e.callback->AddListener([tag](engine::BaseEventData*) { Log(tag); });
  return e;
}

class EventHandlersTest : public ui_testing::InputModuleTest {
 protected:
  void SetUp() override {
    InputModuleTest::SetUp();
    button = MakeImage("Button", canvas->GetTransform(), Vector2(200, 200));
  }
  engine::Image* button = nullptr;
};

// The repeat fires in the press frame and the long press 33 frames later, so "repeat" comes first
// although it stands second in the list. List order decides only among entries of the same kind.
TEST_F(EventHandlersTest, ATriggerRunsEveryEntryOfTheKindInListOrder) {
  auto* trigger = Add<ExtendedEventTrigger>(button);
  auto& list = trigger->triggers();
  list.push_back(EntryOf(ExtendedEventTriggerType::PointerLongPress, "long 1"));
  list.push_back(EntryOf(ExtendedEventTriggerType::PointerRepeat, "repeat"));
  ExtendedEventTrigger::Entry empty;
  empty.eventID = ExtendedEventTriggerType::PointerLongPress;
  // An entry without a callback must be passed over without stopping the walk, or "long 2" would
  // be lost.
  empty.callback.reset();
  list.push_back(empty);
  list.push_back(EntryOf(ExtendedEventTriggerType::PointerLongPress, "long 2"));
  Press(Screen(0, 0));
  Frame(33);
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"repeat", "long 1", "long 2"}));
}

// The listener grows the list while the trigger is going through it. push_back may move the
// storage, so the walk must not depend on references into the live list, nor pick up the new entry
// in the same event.
TEST_F(EventHandlersTest, EntriesAddedDuringAnEventWaitForTheNext) {
  auto* trigger = Add<ExtendedEventTrigger>(button);
  ExtendedEventTrigger::Entry adder;
  adder.eventID = ExtendedEventTriggerType::PointerClick;
  adder.callback->AddListener([trigger](engine::BaseEventData*) {
    Log("first");
    trigger->triggers().push_back(EntryOf(ExtendedEventTriggerType::PointerClick, "added"));
  });
  trigger->triggers().push_back(adder);
  engine::PointerEventData data(events);
  trigger->OnPointerClick(data);
  EXPECT_EQ(Kinds(), (Kindlist{"first"}));
}

TEST_F(EventHandlersTest, TriggerEntriesComeFromTemplateData) {
  auto json = nlohmann::json::parse(R"({
    "name": "Item",
    "components": [ { "type": "engine.RectTransform", "fields": { "sizeDelta": [200, 200] } },
                    { "type": "engine.Image" },
                    { "type": "Test.TriggerTarget" },
                    { "type": "BaseSystem.CustomEvents.ExtendedEventTrigger", "fields": { "m_Delegates": [
                        { "eventID": 18, "callback": [ { "target": { "object": "", "component": "Test.TriggerTarget" },
                                                         "method": "Seen" } ] } ] } } ]
  })");
  engine::SceneObject* tmpl = engine::Templates::FromJson(json, "test");
  ASSERT_NE(tmpl, nullptr);
  engine::Instantiate(tmpl, canvas->GetTransform());
  // Takes the fixture's own image out of the way so that the press can only land on the
  // instantiated item.
  button->GetSceneObject()->SetActive(false);
  Press(Screen(0, 0));
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"pointer"}));
}

// The button on the same object becomes the press object, so the handler on the canvas above it
// stays silent. Forty frames are 0.625 s: past the 0.5 s long press but short of the 1 s repeat
// wait, which leaves the single repeat sent at the press.
TEST_F(EventHandlersTest, LongPressAndRepeatHandlersReactOnlyOnThePressObject) {
  Add<engine::Button>(button);  // takes the press
  auto* parentHandler = canvas->GetSceneObject()->AddComponent<LongPressEventHandler>();
  parentHandler->onLongPress().AddListener([] { Log("parent long"); });
  auto* own = Add<LongPressEventHandler>(button);
  own->onLongPress().AddListener([] { Log("long"); });
  auto* repeat = Add<RepeatEventHandler>(button);
  repeat->onRepeat().AddListener([] { Log("repeat"); });
  Press(Screen(0, 0));
  Frame(40);
  Release();
  EXPECT_EQ(Kinds(), (Kindlist{"repeat", "long"}));
}

// The handlers are called directly, past the event system, so it is their own enabled check that
// has to hold the callbacks back.
TEST_F(EventHandlersTest, DisabledHandlersIgnoreTheirEvents) {
  auto* flick = Add<FlickEventHandler>(button);
  flick->onFlick().AddListener([](FlickEventData&) { Log("flick"); });
  auto* longPress = Add<LongPressEventHandler>(button);
  longPress->onLongPress().AddListener([] { Log("long"); });
  auto* repeat = Add<RepeatEventHandler>(button);
  repeat->onRepeat().AddListener([] { Log("repeat"); });
  flick->SetEnabled(false);
  longPress->SetEnabled(false);
  repeat->SetEnabled(false);
  engine::PointerEventData data(events);
  FlickEventData flickData(events, Vector2(0, 0), Vector2(50, 0));
  flick->OnPointerFlick(flickData);
  longPress->OnPointerLongPress(data);
  repeat->OnPointerRepeat(data);
  EXPECT_TRUE(ui_testing::records.empty());
}

// The delta spans the whole swipe in screen pixels, release minus press: from (500, 400) to (440,
// 405) is (-60, 5). The release comes two frames after the press, quick enough for a flick.
TEST_F(EventHandlersTest, AQuickSwipeOnAFlickHandlerRaisesItsEvent) {
  auto* flick = Add<FlickEventHandler>(button);
  std::vector<Vector2> deltas;
  flick->onFlick().AddListener([&](FlickEventData& d) { deltas.push_back(d.delta()); });
  Press(Screen(0, 0));
  MoveTo(Screen(-60, 5));
  Release();
  ASSERT_EQ(deltas.size(), 1u);
  EXPECT_EQ(deltas[0], Vector2(-60, 5));
}

// Drives the component by calling its pointer methods and stepping time, so the data needs no
// event system behind it.
class LongPressEventTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // This fixture does not derive from InputModuleTest, so it has to empty the global log itself.
    ui_testing::records.clear();
    press = engine::SceneObject::Create("Press")->AddComponent<LongPressEvent>();
    press->onLongPress.AddListener([] { Log("long"); });
    press->onClick.AddListener([] { Log("click"); });
  }
  LongPressEvent* press = nullptr;
  engine::PointerEventData data{nullptr};
};

// Steps of 0.125 s add up without rounding: three give 0.375 and the fourth exactly 0.5, which
// already fires. The input module's own long press differs here, as it needs more than 0.5 s.
TEST_F(LongPressEventTest, FiresWhenTheFrameTimesReachTheTriggerTime) {
  press->OnPointerDown(data);
  Step(3, 0.125F);
  EXPECT_TRUE(ui_testing::records.empty());
  Step(1, 0.125F);  // 0.5 s exactly
  EXPECT_EQ(Kinds(), (Kindlist{"long"}));
  press->OnPointerUp(data);  // after the long press: nothing
  EXPECT_EQ(Kinds(), (Kindlist{"long"}));
}

TEST_F(LongPressEventTest, AnEarlierReleaseIsAClick) {
  press->OnPointerDown(data);
  Step(4, 0.1F);
  press->OnPointerUp(data);
  // Another second passes after the release at 0.4 s; a timer left running would log a long press
  // here.
  Step(10, 0.1F);
  EXPECT_EQ(Kinds(), (Kindlist{"click"}));
}

// At half speed each step adds 0.0625 s, so seven reach 0.4375 and the eighth 0.5. Counting
// unscaled time would fire at the fourth.
TEST_F(LongPressEventTest, CountsScaledTime) {
  engine::Time::SetTimeScale(0.5F);
  press->OnPointerDown(data);
  Step(7, 0.125F);
  EXPECT_TRUE(ui_testing::records.empty());
  Step(1, 0.125F);
  EXPECT_EQ(Kinds(), (Kindlist{"long"}));
}

class TouchDetectorTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Distances are reported as fractions of these sizes, so the expected values below depend on
    // them. They are static and outlive the fixture, which is why TearDown puts them back to 0.
    GameDefine::GAMEDEFINE::OriginalScreenWidth = 1000;
    GameDefine::GAMEDEFINE::OriginalScreenHeight = 500;
    detector = engine::SceneObject::Create("Detector")->AddComponent<TouchDetector>();
    detector->onHorizontalSwipeEvent.AddListener([this](float d) { horizontal.push_back(d); });
    detector->onVerticalSwipeEvent.AddListener([this](float d) { vertical.push_back(d); });
    detector->onPinchEvent.AddListener([this](float d) { pinch.push_back(d); });
  }
  void TearDown() override {
    GameDefine::GAMEDEFINE::OriginalScreenWidth = 0;
    GameDefine::GAMEDEFINE::OriginalScreenHeight = 0;
    EngineTest::TearDown();
  }
  TouchDetector* detector = nullptr;
  std::vector<float> horizontal, vertical, pinch;
};

// Each move covers 50 of 500 pixels, which gives 0.1. The frame in which the touch begins has
// nothing to compare with, so three steps yield two events, and an axis without movement raises
// none.
TEST_F(TouchDetectorTest, OneFingerMovingUpIsOnlyAVerticalSwipe) {
  Input::BeginTouch(0, Vector2(100, 100));
  Step();
  Input::MoveTouch(0, Vector2(100, 150));
  Step();
  Input::MoveTouch(0, Vector2(100, 200));
  Step();
  EXPECT_TRUE(horizontal.empty());
  ASSERT_EQ(vertical.size(), 2u);
  EXPECT_FLOAT_EQ(vertical[0], 0.1F);
  EXPECT_TRUE(pinch.empty());
}

// The fingers start 200 pixels apart, 0.2 of the width, and end 300 apart, 0.3. The first frame
// with both fingers raises no pinch, the second reports the difference of 0.1.
TEST_F(TouchDetectorTest, TwoFingersSpreadingPinchOutward) {
  Input::BeginTouch(0, Vector2(400, 250));
  Input::BeginTouch(1, Vector2(600, 250));
  Step();
  Input::MoveTouch(1, Vector2(700, 250));
  Step();
  ASSERT_EQ(pinch.size(), 1u);
  // The difference of two rounded fractions need not be exactly 0.1F, hence the tolerance.
  EXPECT_NEAR(pinch[0], 0.1F, 1e-6);
  EXPECT_NEAR(detector->preDistance(), 0.3F, 1e-6);
}

}  // namespace
