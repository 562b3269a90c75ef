/*
 * Provides the scene, the scripted finger and the shared log for tests of the extended input
 * module. Recorder components call Log as events reach them, and tests read the result through
 * Kinds, Count or the records themselves. The Press, MoveTo and Release helpers set the touch
 * state first and then run one frame, because the module handles input only while a frame runs.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/input/ExtendedInputModule.h"
#include "ui/input/IPointerFlickHandler.h"
#include "ui/input/IPointerLongPressHandler.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace ui_testing {

struct Record {
  std::string what;
  float time;
};
// One log shared by all source files that include this header. It survives from test to test, so a
// fixture must clear it before use.
inline std::vector<Record> records;

inline std::vector<std::string> Kinds() {
  std::vector<std::string> kinds;
  for (const Record& r : records) kinds.push_back(r.what);
  return kinds;
}
inline int Count(const std::string& what) {
  int n = 0;
  for (const Record& r : records) n += r.what == what;
  return n;
}
// Unscaled time keeps the records comparable with the held time even if a test changes the time
// scale.
inline void Log(const std::string& what) { records.push_back({what, engine::Time::UnscaledTime()}); }

// Takes presses, clicks and the module's own long press and repeat.
class PressRecorder : public engine::Behaviour,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      public BaseSystem::CustomEvents::IPointerLongPressHandler,
                      public BaseSystem::CustomEvents::IPointerRepeatHandler {
 public:
  // -1 means that no click has arrived, which keeps it apart from 0, a count that a real click can
  // carry.
  int lastClickCount = -1;
  void OnPointerDown(engine::PointerEventData&) override { Log("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Log("up"); }
  void OnPointerClick(engine::PointerEventData& d) override {
    lastClickCount = d.ClickCount();
    Log("click");
  }
  void OnPointerLongPress(engine::PointerEventData&) override { Log("long"); }
  void OnPointerRepeat(engine::PointerEventData&) override { Log("repeat"); }
};

// Takes drags and flicks.
class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public BaseSystem::CustomEvents::IPointerFlickHandler {
 public:
  engine::Vector2 flickDelta;
  void OnBeginDrag(engine::PointerEventData&) override { Log("begin"); }
  void OnDrag(engine::PointerEventData&) override { Log("drag"); }
  void OnEndDrag(engine::PointerEventData&) override { Log("end"); }
  void OnPointerFlick(BaseSystem::CustomEvents::FlickEventData& d) override {
    // Kept by value so that a test can read it after the event is over.
    flickDelta = d.delta();
    Log("flick");
  }
};

// A canvas on a 1000 x 800 screen, an event system with the extended input module, and
// helpers that script one finger. Frames are 1/64 s so that times add up exactly.
class InputModuleTest : public engine::testing::UiTest {
 protected:
  // A power of two, so sums stay exact in a float: 32 frames are 0.5 s, which lets tests check
  // both sides of a limit.
  static constexpr float kDt = 1.0F / 64;
  static constexpr int kFinger = 0;

  void SetUp() override {
    UiTest::SetUp();
    // Must come before the first frame so that each test starts with an empty log.
    records.clear();
    canvas = MakeCanvas("Canvas");
    engine::SceneObject* host = engine::SceneObject::Create("EventSystem");
    events = host->AddComponent<engine::EventSystem>();
    module = host->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
    Frame();  // the event system makes the module current in its first frame
  }

  static void Frame(int n = 1) { Step(n, kDt); }

  // The centre of the canvas is screen (500, 400).
  static engine::Vector2 Screen(float x, float y) { return engine::Vector2(500 + x, 400 + y); }

  // Costs one frame, as do MoveTo and Release. A press, one move and a release therefore put the
  // release 2/64 s after the press.
  void Press(engine::Vector2 at) {
    engine::Input::BeginTouch(kFinger, at);
    Frame();
  }
  // Takes an absolute screen position, not an offset from the last one.
  void MoveTo(engine::Vector2 at) {
    engine::Input::MoveTouch(kFinger, at);
    Frame();
  }
  void Release() {
    engine::Input::EndTouch(kFinger);
    Frame();
  }

  // Puts the new component on the same scene object as an existing one, which is how an image gets
  // its handlers.
  template <class C>
  C* Add(engine::Component* on) {
    return on->GetSceneObject()->AddComponent<C>();
  }

  engine::Canvas* canvas = nullptr;
  engine::EventSystem* events = nullptr;
  BaseSystem::CustomEvents::ExtendedInputModule* module = nullptr;
};

}  // namespace ui_testing
