#pragma once

namespace app {

// The loading overlay under the user reason, which a screen sets around loads of its own (a
// battle round's enemies): beside the server client's and the start-up's reasons, and without
// swallowing touches. Installed through ServiceSlot where the overlay is made.
class IUserLoading {
 public:
  virtual ~IUserLoading() = default;
  virtual void OpenUserLoading() = 0;
  virtual void CloseUserLoading() = 0;
};

}  // namespace app
