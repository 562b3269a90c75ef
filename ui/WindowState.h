#pragma once
#include <cstdint>

namespace BaseSystem::UI {

// A window's state as three bits: animating, open, close.
enum class WindowState : int32_t {
  Awake = 0,
  Animating = 1,
  Open = 2,
  Close = 4,
  Opening = 3,
  Opened = 2,
  Closing = 5,
  Closed = 4,
};

constexpr WindowState operator|(WindowState a, WindowState b) {
  return static_cast<WindowState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr WindowState operator&(WindowState a, WindowState b) {
  return static_cast<WindowState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr WindowState operator~(WindowState a) { return static_cast<WindowState>(~static_cast<int32_t>(a)); }
constexpr WindowState& operator|=(WindowState& a, WindowState b) { return a = a | b; }
constexpr WindowState& operator&=(WindowState& a, WindowState b) { return a = a & b; }
// Every bit of `subset` is set in `set`.
constexpr bool HasFlags(WindowState set, WindowState subset) { return (set & subset) == subset; }

}  // namespace BaseSystem::UI
