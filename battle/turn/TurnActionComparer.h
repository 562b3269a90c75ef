#pragma once
// The order of a turn's actions: phase, then priority, then the higher member id, then a fixed
// identity, so the order is total and stable for a sort.
#include <memory>

#include "battle/turn/TurnAction.h"

namespace Battle {

class TurnActionComparer {
 public:
  // Negative when x plays before y, positive when after, 0 only for the same action.
  static int Compare(const TurnAction& x, const TurnAction& y);
  bool operator()(const std::shared_ptr<TurnAction>& x, const std::shared_ptr<TurnAction>& y) const {
    return Compare(*x, *y) < 0;
  }
};

}  // namespace Battle
