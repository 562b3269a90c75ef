/*
 * Turns input injected between frames into one steady state per frame. The injectors queue
 * touches, keys and mouse buttons and hold mouse moves and scrolling as pending values. The first
 * read of a frame, or the frame driver's input phase if that comes sooner, drains them through
 * Current() into the held, down and up marks and the touch list that the queries read. It all
 * shares the one InputState behind S(): settings go to it directly, injectors through Hooked(),
 * which makes sure of the per-frame latch.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/Debug.h"
#include "engine/FrameDriver.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

enum class TouchEventKind { Begin, Move, End, Cancel };
struct TouchEvent {
  int fingerId;
  TouchEventKind kind;
  Vector2 position;
  bool hasPosition;
  TouchType type;
};
struct PressEvent {
  int code;  // key code, or mouse button
  bool down;
};

struct InputState {
  bool multiTouch = true;
  bool touchSupported = true;
  bool mousePresent = false;
  bool cursorLocked = false;

  // Queued for the next frame.
  std::deque<TouchEvent> touchQueue;
  std::vector<PressEvent> keyQueue;
  std::vector<PressEvent> mouseQueue;
  Vector2 pendingMouse;
  bool pendingMouseSet = false;
  // Sum of the scrolls since the last latch, where pendingMouse keeps just the latest position.
  Vector2 pendingScroll;

  // The current frame.
  int64_t latchedFrame = -1;
  std::vector<Touch> touches;
  std::set<int> keysHeld, keysDown, keysUp;
  std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
  Vector2 mousePosition;
  Vector2 scroll;
  // Names already reported, so that a query repeated every frame logs one error; a state reset
  // forgets them.
  std::set<std::string> unknownAxes;
  bool hooked = false;
  unsigned hookedGeneration = 0;
};

InputState& S() {
  static InputState state;
  // Assigning a fresh state in place keeps references to it valid; it also clears hooked, so the
  // next injection or read hooks again.
  static ResetHookRegistration reset([] { state = InputState{}; });
  return state;
}

Touch* FindTouch(InputState& s, int fingerId) {
  for (Touch& t : s.touches)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

// Replays the queue in order and marks only real changes: a down while held or an up while
// released does nothing. A tap of a released key sets both marks and leaves held false, so
// GetKeyDown and GetKeyUp are true while GetKey is false. The callbacks let keys use sets and
// mouse buttons arrays.
void ApplyPresses(std::vector<PressEvent>& queue, auto&& held, auto&& setHeld, auto&& markDown, auto&& markUp) {
  for (const PressEvent& e : queue) {
    if (e.down && !held(e.code)) {
      setHeld(e.code, true);
      markDown(e.code);
    } else if (!e.down && held(e.code)) {
      setHeld(e.code, false);
      markUp(e.code);
    }
  }
  queue.clear();
}

// Gives each finger at most one step and holds the rest over. Begin, Move and End queued together
// show as Began in the first frame, Moved in the second and Ended in the third; the touch is gone
// in the fourth.
void ApplyTouches(InputState& s) {
  // Touches that ended at the last latch have had their one visible frame and go now, before this
  // frame's events end others.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  float dt = Time::UnscaledDeltaTime();
  for (Touch& t : s.touches) {
    // A touch without an event this frame keeps these values; the zero delta is also the base to
    // which merged moves add.
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2::zero;
    t.deltaTime = dt;
  }
  enum class Step { None, Moved, Done };
  std::unordered_map<int, Step> steps;
  std::deque<TouchEvent> kept;
  for (const TouchEvent& e : s.touchQueue) {
    Step& step = steps[e.fingerId];
    Touch* t = FindTouch(s, e.fingerId);
    switch (e.kind) {
      case TouchEventKind::Begin:
        if (step != Step::None) {
          kept.push_back(e);
          continue;
        }
        step = Step::Done;
        if (t) continue;  // already down: a second begin is dropped
        // Tested only on a begin: fingers already down go on when multi-touch is turned off, and
        // later moves and ends of a dropped finger find no touch and do nothing.
        if (!s.multiTouch && !s.touches.empty()) continue;
        s.touches.push_back(Touch{e.fingerId, e.position, e.position, Vector2::zero, dt, 1, TouchPhase::Began, e.type});
        break;
      case TouchEventKind::Move:
        if (step == Step::Done) {
          kept.push_back(e);
          continue;
        }
        step = Step::Moved;
        if (!t || t->phase == TouchPhase::Began) continue;
        // Sums the moves: from x = 10, moves to 12 and 15 give 2 + 3 = 5.
        t->deltaPosition = t->deltaPosition + (e.position - t->position);
        t->position = e.position;
        t->phase = TouchPhase::Moved;
        break;
      case TouchEventKind::End:
      case TouchEventKind::Cancel:
        if (step != Step::None) {
          kept.push_back(e);
          continue;
        }
        step = Step::Done;
        if (!t) continue;
        // Without a position the touch ends where it was, with the zero delta set above.
        if (e.hasPosition) {
          t->deltaPosition = e.position - t->position;
          t->position = e.position;
        }
        t->phase = e.kind == TouchEventKind::End ? TouchPhase::Ended : TouchPhase::Canceled;
        break;
    }
  }
  s.touchQueue = std::move(kept);
}

// Declared ahead because Hooked()'s handler calls Current(), which itself goes through Hooked().
InputState& Current();

// Latches at the start of every frame once input has been injected or read in this world (the
// frame driver forgets its handlers with the world, so hook again after a reset).
InputState& Hooked() {
  InputState& s = S();
  if (!s.hooked || s.hookedGeneration != World::Generation()) {
    s.hooked = true;
    s.hookedGeneration = World::Generation();
    FrameDriver::InputPhase().Add([] { Current(); });
  }
  return s;
}

// Brings the current frame's state in on the first read of a frame.
InputState& Current() {
  InputState& s = Hooked();
  int64_t frame = Time::FrameCount();
  // The input phase and all reads share one latch per frame; input injected after it waits for the
  // next.
  if (s.latchedFrame == frame) return s;
  s.latchedFrame = frame;
  s.keysDown.clear();
  s.keysUp.clear();
  s.mouseDown = {};
  s.mouseUp = {};
  ApplyPresses(
      s.keyQueue, [&](int c) { return s.keysHeld.count(c) > 0; },
      [&](int c, bool h) {
        if (h) s.keysHeld.insert(c);
        else s.keysHeld.erase(c);
      },
      [&](int c) { s.keysDown.insert(c); }, [&](int c) { s.keysUp.insert(c); });
  // The indexing relies on the injectors, which queue only buttons that passed ValidButton.
  ApplyPresses(
      s.mouseQueue, [&](int b) { return s.mouseHeld[static_cast<size_t>(b)]; },
      [&](int b, bool h) { s.mouseHeld[static_cast<size_t>(b)] = h; },
      [&](int b) { s.mouseDown[static_cast<size_t>(b)] = true; }, [&](int b) { s.mouseUp[static_cast<size_t>(b)] = true; });
  // Without a new position the mouse stays where it was, while the scroll falls back to zero.
  if (s.pendingMouseSet) {
    s.mousePosition = s.pendingMouse;
    s.pendingMouseSet = false;
  }
  s.scroll = s.pendingScroll;
  s.pendingScroll = Vector2::zero;
  ApplyTouches(s);
  return s;
}

bool ValidButton(int button) { return button >= 0 && button < 3; }

struct VirtualAxis {
  std::vector<KeyCode> negative;
  std::vector<KeyCode> positive;
};

// Uses S(), so a lookup by itself neither latches nor hooks. The table is built once and never
// changes, so the returned pointers stay good. Null means an unknown name; callers answer 0 or
// false.
const VirtualAxis* FindAxis(std::string_view name) {
  static const std::unordered_map<std::string_view, VirtualAxis> axes = {
      {"Horizontal", {{KeyCode::LeftArrow, KeyCode::A}, {KeyCode::RightArrow, KeyCode::D}}},
      {"Vertical", {{KeyCode::DownArrow, KeyCode::S}, {KeyCode::UpArrow, KeyCode::W}}},
      {"Submit", {{}, {KeyCode::Return, KeyCode::KeypadEnter, KeyCode::Space}}},
      {"Cancel", {{}, {KeyCode::Escape}}},
  };
  auto it = axes.find(name);
  if (it != axes.end()) return &it->second;
  InputState& s = S();
  if (s.unknownAxes.insert(std::string(name)).second)
    Debug::LogError("Input axis '" + std::string(name) + "' is not set up");
  return nullptr;
}

template <class Test>
bool AnyKeyOf(const VirtualAxis& axis, Test&& test) {
  for (KeyCode k : axis.negative)
    if (test(k)) return true;
  for (KeyCode k : axis.positive)
    if (test(k)) return true;
  return false;
}

}  // namespace

bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool enabled) { S().multiTouch = enabled; }
bool Input::TouchSupported() { return S().touchSupported; }
void Input::SetTouchSupported(bool supported) { S().touchSupported = supported; }
bool Input::MousePresent() { return S().mousePresent; }
void Input::SetMousePresent(bool present) { S().mousePresent = present; }
bool Input::CursorLocked() { return S().cursorLocked; }
void Input::SetCursorLocked(bool locked) { S().cursorLocked = locked; }

int Input::TouchCount() { return static_cast<int>(Current().touches.size()); }

Touch Input::GetTouch(int index) {
  const auto& touches = Current().touches;
  if (index < 0 || index >= static_cast<int>(touches.size())) return Touch();
  return touches[static_cast<size_t>(index)];
}

std::vector<Touch> Input::Touches() { return Current().touches; }

Vector3 Input::MousePosition() {
  Vector2 p = Current().mousePosition;
  return Vector3(p.x, p.y, 0);
}
Vector2 Input::MouseScrollDelta() { return Current().scroll; }

// The range test comes first, so a bad button gives false and never indexes the array.
bool Input::GetMouseButton(int button) { return ValidButton(button) && Current().mouseHeld[static_cast<size_t>(button)]; }
bool Input::GetMouseButtonDown(int button) {
  return ValidButton(button) && Current().mouseDown[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) { return ValidButton(button) && Current().mouseUp[static_cast<size_t>(button)]; }

bool Input::GetKey(KeyCode key) { return Current().keysHeld.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyDown(KeyCode key) { return Current().keysDown.count(static_cast<int>(key)) > 0; }
bool Input::GetKeyUp(KeyCode key) { return Current().keysUp.count(static_cast<int>(key)) > 0; }
// A finger on the screen counts as a held key, as on the device; it goes in the frame of its end.
bool Input::AnyKey() {
  InputState& s = Current();
  if (!s.keysHeld.empty() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2]) return true;
  for (const Touch& t : s.touches)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
  return false;
}
bool Input::AnyKeyDown() {
  InputState& s = Current();
  if (!s.keysDown.empty() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2]) return true;
  for (const Touch& t : s.touches)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

float Input::GetAxisRaw(std::string_view axisName) {
  const VirtualAxis* axis = FindAxis(axisName);
  if (!axis) return 0;
  float value = 0;
  // The break caps each side at one: D and RightArrow together give 1, A and D together 1 - 1 = 0.
  for (KeyCode k : axis->positive)
    if (GetKey(k)) {
      value += 1;
      break;
    }
  for (KeyCode k : axis->negative)
    if (GetKey(k)) {
      value -= 1;
      break;
    }
  return value;
}

// Either side's keys count, so a button query on "Horizontal" answers to A as well as D.
bool Input::GetButton(std::string_view buttonName) {
  const VirtualAxis* axis = FindAxis(buttonName);
  return axis && AnyKeyOf(*axis, [](KeyCode k) { return GetKey(k); });
}
bool Input::GetButtonDown(std::string_view buttonName) {
  const VirtualAxis* axis = FindAxis(buttonName);
  return axis && AnyKeyOf(*axis, [](KeyCode k) { return GetKeyDown(k); });
}
bool Input::GetButtonUp(std::string_view buttonName) {
  const VirtualAxis* axis = FindAxis(buttonName);
  return axis && AnyKeyOf(*axis, [](KeyCode k) { return GetKeyUp(k); });
}

void Input::BeginTouch(int fingerId, const Vector2& position, TouchType type) {
  Hooked().touchQueue.push_back({fingerId, TouchEventKind::Begin, position, true, type});
}
void Input::MoveTouch(int fingerId, const Vector2& position) {
  Hooked().touchQueue.push_back({fingerId, TouchEventKind::Move, position, true, TouchType::Direct});
}
void Input::EndTouch(int fingerId) {
  Hooked().touchQueue.push_back({fingerId, TouchEventKind::End, Vector2::zero, false, TouchType::Direct});
}
void Input::EndTouch(int fingerId, const Vector2& position) {
  Hooked().touchQueue.push_back({fingerId, TouchEventKind::End, position, true, TouchType::Direct});
}
void Input::CancelTouch(int fingerId) {
  Hooked().touchQueue.push_back({fingerId, TouchEventKind::Cancel, Vector2::zero, false, TouchType::Direct});
}
void Input::SetMousePosition(const Vector2& position) {
  Hooked().pendingMouse = position;
  Hooked().pendingMouseSet = true;
}
void Input::PressMouseButton(int button) {
  if (ValidButton(button)) Hooked().mouseQueue.push_back({button, true});
}
void Input::ReleaseMouseButton(int button) {
  if (ValidButton(button)) Hooked().mouseQueue.push_back({button, false});
}
void Input::ScrollMouse(const Vector2& delta) { Hooked().pendingScroll = Hooked().pendingScroll + delta; }
void Input::PressKey(KeyCode key) { Hooked().keyQueue.push_back({static_cast<int>(key), true}); }
void Input::ReleaseKey(KeyCode key) { Hooked().keyQueue.push_back({static_cast<int>(key), false}); }
void Input::TapKey(KeyCode key) {
  PressKey(key);
  ReleaseKey(key);
}

// Clears the current frame's state along with the queues, so later reads in a latched frame find
// nothing held. The mouse position, a pending one included, the device settings and the latched
// frame number stay.
void Input::ResetInputAxes() {
  InputState& s = S();
  s.touchQueue.clear();
  s.keyQueue.clear();
  s.mouseQueue.clear();
  s.touches.clear();
  s.keysHeld.clear();
  s.keysDown.clear();
  s.keysUp.clear();
  s.mouseHeld = {};
  s.mouseDown = {};
  s.mouseUp = {};
  s.pendingScroll = Vector2::zero;
  s.scroll = Vector2::zero;
}

}  // namespace engine
