#pragma once

namespace app {

// What the back key needs of the help-dialog manager of the out-game lists. Installed through
// ServiceSlot while the manager exists.
class IHelpDialogManager {
 public:
  virtual ~IHelpDialogManager() = default;
  // A help dialog is on screen and fully open.
  virtual bool IsDialogOpened() const = 0;
  // Set after a help dialog was shown by id, until loading tips are shown.
  virtual bool tips() const = 0;
  virtual void CloseCurrentDialog() = 0;
};

}  // namespace app
