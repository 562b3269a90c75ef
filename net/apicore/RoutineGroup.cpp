/*
 * Polls waitables in order, moving past at most one per call.
 */
#include "net/apicore/RoutineGroup.h"

namespace ApiCore {

bool RoutineGroup::KeepWaiting() {
  if (index_ >= routines_.size()) return false;
  // An empty function counts as finished. With two routines already done, the first poll returns
  // true and the second false.
  if (routines_[index_] && routines_[index_]()) return true;
  ++index_;
  return index_ < routines_.size();
}

}  // namespace ApiCore
