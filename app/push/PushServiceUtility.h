#pragma once
#include <string>

namespace app {

class PushServiceUtility {
 public:
  static constexpr const char* EVENT_LAUNCH = "Launch";
  static constexpr const char* TAG_USER_ID = "user_id";

  static void SetUserId(const std::string& userId);
  // The launch event, sent without any check.
  static void TrackLaunch();
};

}  // namespace app
