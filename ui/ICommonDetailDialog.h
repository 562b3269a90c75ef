#pragma once

namespace ui {

class CommonDetailContentData;

// The common detail dialog of the core-asset screens, as the icons open it. Installed through
// app::ServiceSlot by the screens that own the dialog; without one a long press opens nothing.
class ICommonDetailDialog {
 public:
  virtual ~ICommonDetailDialog() = default;
  // Creates the dialog from the view model and opens it; whether one opened.
  virtual bool CreateAndOpen(const CommonDetailContentData& content) = 0;
};

}  // namespace ui
