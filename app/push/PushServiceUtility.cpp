/*
 * Sends the user id as a tag through the manager, which drops it before a successful start; the
 * launch event bypasses that check.
 */
#include "app/push/PushServiceUtility.h"

#include "app/push/PushServiceManager.h"
#include "platform/devices/DeviceServices.h"

namespace app {

void PushServiceUtility::SetUserId(const std::string& userId) {
  if (auto* manager = PushServiceManager::Instance()) manager->SetTag(TAG_USER_ID, userId);
}

void PushServiceUtility::TrackLaunch() { platform::devices::DeviceServices::Push().TrackEvent(EVENT_LAUNCH, std::nullopt); }

}  // namespace app
