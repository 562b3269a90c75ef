/*
 * Keeps the device's reported values and the list of opened addresses in one shared in-process
 * state, which every accessor goes through.
 */
#include "engine/SystemInfo.h"

#include "engine/World.h"

namespace engine {
namespace {

struct DeviceState {
  std::string model = "Headless Device";
  std::string os = "Android OS 9 / API-28";
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  std::vector<std::string> opened;
};

// The first call makes the state and registers the hook that puts the defaults back and empties
// the list. The reset assigns in place, so references handed out earlier stay valid but show the
// new values.
DeviceState& S() {
  static DeviceState state;
  static ResetHookRegistration reset([] { state = DeviceState(); });
  return state;
}

}  // namespace

const std::string& SystemInfo::DeviceModel() { return S().model; }
void SystemInfo::SetDeviceModel(std::string model) { S().model = std::move(model); }
const std::string& SystemInfo::OperatingSystem() { return S().os; }
void SystemInfo::SetOperatingSystem(std::string description) { S().os = std::move(description); }
NetworkReachability SystemInfo::InternetReachability() { return S().reachability; }
void SystemInfo::SetInternetReachability(NetworkReachability reachability) { S().reachability = reachability; }
void SystemInfo::OpenURL(const std::string& url) { S().opened.push_back(url); }
const std::vector<std::string>& SystemInfo::OpenedURLs() { return S().opened; }

}  // namespace engine
