#pragma once

namespace QoUI {

class QoIcon;

// Placed on a parent of icons: answers a long press on any icon under it.
class IQoIconLongTouchHandler {
 public:
  virtual ~IQoIconLongTouchHandler() = default;
  virtual void OnLongTouched(QoIcon& icon) = 0;
};

}  // namespace QoUI
