/*
 * Keeps the launch values in one process-wide state that the static getters and setters share. A
 * world reset puts every value back to its default, so they have to be set again afterwards.
 */
#include "net/gameserver/ApplicationLaunchInfo.h"

#include "engine/World.h"

namespace Ostrel::Network {
namespace {

struct State {
  std::int32_t bootType = 0;
  std::optional<std::string> notificationInfo;
  bool isCalledBootAPI = false;
  std::string deviceId;
  std::string osRelease;
};

State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

}  // namespace

std::int32_t ApplicationLaunchInfo::bootType() { return S().bootType; }
void ApplicationLaunchInfo::SetBootType(std::int32_t type) { S().bootType = type; }
// The getters that return a reference point into the shared state: the matching setter or a world
// reset changes what the caller sees, so copy a value that must last.
const std::optional<std::string>& ApplicationLaunchInfo::notificationInfo() { return S().notificationInfo; }
void ApplicationLaunchInfo::SetNotificationInfo(std::optional<std::string> json) { S().notificationInfo = std::move(json); }
bool ApplicationLaunchInfo::isCalledBootAPI() { return S().isCalledBootAPI; }
void ApplicationLaunchInfo::SetIsCalledBootAPI(bool called) { S().isCalledBootAPI = called; }
const std::string& ApplicationLaunchInfo::DeviceUniqueIdentifier() { return S().deviceId; }
void ApplicationLaunchInfo::SetDeviceUniqueIdentifier(std::string id) { S().deviceId = std::move(id); }
const std::string& ApplicationLaunchInfo::OsVersionRelease() { return S().osRelease; }
void ApplicationLaunchInfo::SetOsVersionRelease(std::string release) { S().osRelease = std::move(release); }

}  // namespace Ostrel::Network
