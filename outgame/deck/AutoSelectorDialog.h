#pragma once
#include <functional>

#include "outgame/deck/AutoSelector.h"
#include "ui/ZoomInPanel.h"

namespace OutGame {

// The four kind buttons of the automatic selection; the chosen kind goes to the callback.
class AutoSelectorDialog : public BaseSystem::UI::ZoomInPanel {
 public:
  std::function<void(AutoSelector::SelectType)> onTapSelectTypeAction;

  void Construct(std::function<void(AutoSelector::SelectType)> callback) { onTapSelectTypeAction = std::move(callback); }
  // Bound to the kind buttons: the callback when set, then the window closes.
  void OnTapSelectType(AutoSelector::SelectType kind);

  static void DescribeFields(auto& f) { ZoomInPanel::DescribeFields(f); }
};

}  // namespace OutGame
