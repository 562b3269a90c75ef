/*
 * Latches the subscription as disposed once a tied owner is gone, sparing later checks the walk.
 */
#include "platform/reactive/Subscription.h"

namespace platform::reactive {

bool SubscriptionState::TiedLive() {
  for (const auto& owner : lifetimes_)
    if (!owner) {
      disposed_ = true;
      return false;
    }
  return true;
}

}  // namespace platform::reactive
