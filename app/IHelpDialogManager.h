#pragma once
#include "engine/Routine.h"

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

  // Shows, one after another, the help dialogs listed for the display and detail ids that
  // are due; ends when the last one has closed, at once when none is due.
  virtual engine::Routine Show(int /*displayId*/, int /*detailId*/) { co_return; }
  // The help dialog of one id; ends when it has closed, at once when there is none.
  virtual engine::Routine ShowForID(int /*id*/) { co_return; }
  // Loading tips of a kind (0 asset download, 1 battle load).
  virtual engine::Routine ShowLoadTips(int /*type*/) { co_return; }
  // A reference on the shared tips bundle, taken while a screen may show tips, and its release.
  virtual void ReferenceCountUpTipsBundle() {}
  virtual engine::Routine ReferenceCountDownTipsBundle() { co_return; }
};

}  // namespace app
