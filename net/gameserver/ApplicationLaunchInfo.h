#pragma once
// What the application class of the device holds about this launch: how it was launched, the
// notification that launched it (JSON, or none) and whether the boot call went out in this
// process; and the device's own identifier. Headless, the values are settable.
#include <cstdint>
#include <optional>
#include <string>

namespace Ostrel::Network {

class ApplicationLaunchInfo {
 public:
  static std::int32_t bootType();
  static void SetBootType(std::int32_t type);
  static const std::optional<std::string>& notificationInfo();
  static void SetNotificationInfo(std::optional<std::string> json);
  static bool isCalledBootAPI();
  static void SetIsCalledBootAPI(bool called);
  static const std::string& DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string id);
  static const std::string& OsVersionRelease();
  static void SetOsVersionRelease(std::string release);
};

}  // namespace Ostrel::Network
