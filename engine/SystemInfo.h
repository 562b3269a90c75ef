#pragma once
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ReachableViaCarrierDataNetwork = 1, ReachableViaLocalAreaNetwork = 2 };

// What the device reports about itself, and the system browser. Headless, the values are
// settable and the browser only records the addresses it was asked to open.
class SystemInfo {
 public:
  static const std::string& DeviceModel();
  static void SetDeviceModel(std::string model);
  static const std::string& OperatingSystem();
  static void SetOperatingSystem(std::string description);

  static NetworkReachability InternetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // Opens the address in the system browser.
  static void OpenURL(const std::string& url);
  // Every address opened since the last world reset, in order.
  static const std::vector<std::string>& OpenedURLs();
};

}  // namespace engine
