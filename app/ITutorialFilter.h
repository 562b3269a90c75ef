#pragma once

namespace app {

// The tutorial's screen filter, as the back key sees it. Installed through ServiceSlot while
// the filter exists.
class ITutorialFilter {
 public:
  virtual ~ITutorialFilter() = default;
  virtual void Close() = 0;
};

}  // namespace app
