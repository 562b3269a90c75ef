#pragma once
// Signing the device's stored account into the game server, the once-per-process boot call
// that tells the server how the application was launched, and the device description that
// login, account creation and purchases send.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "net/gameserver/api/Users.h"

namespace Ostrel::Network {

class UserLogin {
 public:
  struct LoginUserData {
    std::string platform_user_id;
    std::string device_name;
    std::string os_name = "android";
    std::string os_version;
    std::string country_code = "JP";
  };
  struct NotificationInfo {
    std::int32_t notificationId = 0;
  };

  // Reports whether the player is signed in; without a stored account nothing is sent.
  // `caller` hosts the nested routine.
  static engine::Routine Login(engine::Behaviour* caller, std::function<void(bool)> finishCallback);
  static engine::Routine TryLogin(engine::Behaviour* caller, Api::Users::Requests::Login request,
                                  std::function<void(bool)> finishCallback);
  // Sends the boot call unless it went out in this process.
  static engine::Routine Boot();

  static LoginUserData GetLoginUserData();
  static std::int32_t GetBootType();
  // The launching notification's id; 0 without one, and for a text that does not read as one.
  static std::int32_t GetNotificationId();
  static bool GetIsCalledBootAPI();
  static void SetIsCalledBootAPI(bool called);
};

}  // namespace Ostrel::Network
