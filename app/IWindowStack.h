#pragma once

namespace app {

// The dim backdrop behind the topmost window, as the back key sees it. Installed through
// ServiceSlot while the backdrop exists.
class IWindowStack {
 public:
  virtual ~IWindowStack() = default;
  // A window is attached to the backdrop.
  virtual bool IsWindowExist() const = 0;
  // Closes every window in the backdrop's history.
  virtual void CloseAll() = 0;
  // Runs the tap-outside action (normally its close) of the window held above the dim; what a
  // screen's back-key callback does when a window exists.
  virtual void CloseTopWindow() = 0;
};

}  // namespace app
