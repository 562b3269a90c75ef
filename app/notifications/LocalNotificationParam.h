#pragma once
#include <string>

#include "platform/DateTime.h"

namespace Utility {

// One pending reminder: its texts and when it is due, on the game clock.
struct LocalNotificationParam {
  std::string title;
  std::string message;
  platform::DateTime time;
};

}  // namespace Utility
