#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
enum class TouchType { Direct = 0, Indirect = 1, Stylus = 2 };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 rawPosition;    // where the touch began
  Vector2 deltaPosition;  // movement since the previous frame
  float deltaTime = 0;
  int tapCount = 1;
  TouchPhase phase = TouchPhase::Began;
  TouchType type = TouchType::Direct;
};

// Key codes (the values are the engine's). Escape is the device's back key.
enum class KeyCode {
  None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32,
  Alpha0 = 48, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127, KeypadEnter = 271, UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
  Home = 278, End = 279, PageUp = 280, PageDown = 281, F1 = 282,
  RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307, LeftAlt = 308,
  Menu = 319, Mouse0 = 323, Mouse1 = 324, Mouse2 = 325,
};

// Raw device input as the game reads it: the state of the current frame.
//
// Tests and the client's launcher inject input between frames (or in the frame driver's input
// phase); it takes effect at the start of the next frame. Each frame a
// finger takes at most one step (began, moved, ended or cancelled; moves queued together merge);
// a touch that ended or was cancelled is gone the frame after; a touch that did not move is
// stationary. A key or button pressed and released between two frames is down and up in the
// same frame. While multi-touch is off only the first finger counts.
//
// Virtual axes and buttons: "Horizontal" (left/right arrows, A/D), "Vertical" (up/down arrows,
// W/S), "Submit" (return, keypad enter, space), "Cancel" (escape).
class Input {
 public:
  // --- device -------------------------------------------------------------------------------
  static bool MultiTouchEnabled();
  static void SetMultiTouchEnabled(bool enabled);
  static bool TouchSupported();
  static void SetTouchSupported(bool supported);
  static bool MousePresent();
  static void SetMousePresent(bool present);
  static bool CursorLocked();
  static void SetCursorLocked(bool locked);

  // --- touches ------------------------------------------------------------------------------
  static int TouchCount();
  // The touch at that index (in the order the fingers began); a default touch when out of range.
  static Touch GetTouch(int index);
  static std::vector<Touch> Touches();

  // --- mouse and keys -----------------------------------------------------------------------
  static Vector3 MousePosition();
  static Vector2 MouseScrollDelta();
  // Buttons 0 (left), 1 (right), 2 (middle).
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool AnyKey();
  static bool AnyKeyDown();
  // -1, 0 or 1 from the axis's keys; an unknown name gives 0 (logged once).
  static float GetAxisRaw(std::string_view axisName);
  static bool GetButton(std::string_view buttonName);
  static bool GetButtonDown(std::string_view buttonName);
  static bool GetButtonUp(std::string_view buttonName);

  // --- injection ------------------------------------------------------------------------------
  static void BeginTouch(int fingerId, const Vector2& position, TouchType type = TouchType::Direct);
  static void MoveTouch(int fingerId, const Vector2& position);
  // Ends at the last position, or at `position` when given.
  static void EndTouch(int fingerId);
  static void EndTouch(int fingerId, const Vector2& position);
  static void CancelTouch(int fingerId);
  static void SetMousePosition(const Vector2& position);
  static void PressMouseButton(int button);
  static void ReleaseMouseButton(int button);
  static void ScrollMouse(const Vector2& delta);
  static void PressKey(KeyCode key);
  static void ReleaseKey(KeyCode key);
  // Down and up within one frame.
  static void TapKey(KeyCode key);
  // Drops queued input and every held touch, key and button.
  static void ResetInputAxes();
};

}  // namespace engine
