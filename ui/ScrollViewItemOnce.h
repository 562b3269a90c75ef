#pragma once
#include "ui/ScrollViewItem.h"

namespace BaseSystem::UI {

// A row that can be pressed once, until Reset.
class ScrollViewItemOnce : public ScrollViewItem {
 public:
  void OnClick() override;
  void Reset();
};

}  // namespace BaseSystem::UI
