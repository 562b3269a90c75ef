#pragma once

namespace BaseSystem::UI {

// A window that can be opened and closed.
class IWindow {
 public:
  virtual ~IWindow() = default;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

}  // namespace BaseSystem::UI
