/*
 * Signs the stored account into the server and then reports the launch. Login builds the request
 * from the saved records and device data, and hands it to TryLogin, which sends it, passes the
 * user id on to push and crash reporting, and awaits Boot before it calls back. The account is
 * read from the record afresh at each step rather than passed along. The boot flag lives in
 * ApplicationLaunchInfo, so it outlasts a single login.
 */
#include "net/gameserver/UserLogin.h"

#include <nlohmann/json.hpp>

#include "app/AdvertisingID.h"
#include "app/push/PushServiceManager.h"
#include "app/push/PushServiceUtility.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/SystemInfo.h"
#include "net/gameserver/ApplicationLaunchInfo.h"
#include "net/gameserver/api/Actions.h"
#include "net/player/User.h"
#include "platform/services/CrashReporter.h"

namespace Ostrel::Network {
namespace {

struct Account {
  std::optional<std::string> userId;
  std::optional<std::string> password;
};

// Both fields stay unset when there is no banker or no user record, which Login treats as having
// no account.
Account StoredAccount() {
  if (!data::record::RecordBanker::IsExist()) return {};
  const auto* record = data::record::RecordBanker::Instance()->userRecord();
  if (!record) return {};
  return {record->userId(), record->password()};
}

std::vector<std::int32_t> FavoriteCharacters() {
  if (!data::record::RecordBanker::IsExist()) return {};
  const auto* record = data::record::RecordBanker::Instance()->favoriteRecord();
  return record ? record->GetFavoriteList() : std::vector<std::int32_t>{};
}

}  // namespace

// Sets three fields only; os_name and country_code keep the defaults of the struct.
UserLogin::LoginUserData UserLogin::GetLoginUserData() {
  LoginUserData data;
  data.platform_user_id = ApplicationLaunchInfo::DeviceUniqueIdentifier();
  data.device_name = engine::SystemInfo::DeviceModel();
  data.os_version = ApplicationLaunchInfo::OsVersionRelease();
  return data;
}

std::int32_t UserLogin::GetBootType() { return ApplicationLaunchInfo::bootType(); }

std::int32_t UserLogin::GetNotificationId() {
  const auto& info = ApplicationLaunchInfo::notificationInfo();
  if (!info) return 0;
  // The text comes from outside the game: anything that is not the expected record counts as
  // no notification.
  const nlohmann::json parsed = nlohmann::json::parse(*info, nullptr, /*allow_exceptions=*/false);
  // Text that fails to parse gives a discarded value, which is not an object and so ends here as
  // well.
  if (!parsed.is_object()) return 0;
  const auto it = parsed.find("notificationId");
  if (it == parsed.end() || !it->is_number_integer()) return 0;
  const auto value = it->get<std::int64_t>();
  // Checked in 64 bits before narrowing: 3000000000 is above 2147483647 and gives 0 instead of a
  // wrapped negative id.
  if (value < INT32_MIN || value > INT32_MAX) return 0;
  return static_cast<std::int32_t>(value);
}

bool UserLogin::GetIsCalledBootAPI() { return ApplicationLaunchInfo::isCalledBootAPI(); }
void UserLogin::SetIsCalledBootAPI(bool called) { ApplicationLaunchInfo::SetIsCalledBootAPI(called); }

engine::Routine UserLogin::Login(engine::Behaviour* caller, std::function<void(bool)> finishCallback) {
  // Runs before the account check, so the player is logged out even when no request follows.
  User::Logout();
  const Account account = StoredAccount();
  const LoginUserData device = GetLoginUserData();
  Api::Users::Requests::Login request;
  request.user_id = account.userId;
  request.secret = account.password;
  request.character_ids = FavoriteCharacters();
  request.platform_user_id = device.platform_user_id;
  request.device_name = device.device_name;
  request.os_name = device.os_name;
  request.os_version = device.os_version;
  request.ad_id = app::AdvertisingID::value.value_or("");
  if (!request.user_id || request.user_id->empty()) {
    if (finishCallback) finishCallback(false);
    co_return;
  }
  // With no host to start the routine on, it is awaited directly. Either way Login ends only after
  // TryLogin has, and the callback is moved into just one of the two.
  if (!caller) {
    co_await TryLogin(caller, std::move(request), std::move(finishCallback));
    co_return;
  }
  engine::RoutineHandle handle = caller->StartRoutine(TryLogin(caller, std::move(request), std::move(finishCallback)));
  co_await handle;
}

engine::Routine UserLogin::TryLogin(engine::Behaviour*, Api::Users::Requests::Login request,
                                    std::function<void(bool)> finishCallback) {
  // Kept outside the block because the call and its reply are gone when the block ends. The call
  // must succeed, a reply must be present, and the reply itself must report success.
  bool signedIn = false;
  {
    Api::Users::Login call(std::move(request));
    co_await call;
    const auto& reply = call.GetResponseData();
    signedIn = call.IsSuccess() && reply && reply->IsSuccess();
  }
  if (!signedIn) {
    if (finishCallback) finishCallback(false);
    co_return;
  }
  const std::string userId = StoredAccount().userId.value_or("");
  // Asking the manager would make one: only a started service takes the id.
  if (auto* push = engine::FindObjectOfType<app::PushServiceManager>(); push && push->IsInitializedAndSuccess())
    app::PushServiceUtility::SetUserId(userId);
  // The outcome of the boot call is not looked at: a boot that reports failure still leads to
  // finishCallback(true).
  co_await Boot();
  platform::CrashReporter::SetCustomData("user_id", userId);
  if (finishCallback) finishCallback(true);
}

engine::Routine UserLogin::Boot() {
  if (GetIsCalledBootAPI()) co_return;
  const Account account = StoredAccount();
  const LoginUserData device = GetLoginUserData();
  Api::Actions::Requests::Boot request;
  request.user_id = account.userId;
  request.type = GetBootType();
  request.id = GetNotificationId();
  request.platform_user_id = device.platform_user_id;
  Api::Actions::Boot call(std::move(request));
  co_await call;
  // Set only on success, so after a failed call the next login sends it again.
  if (call.IsSuccess()) SetIsCalledBootAPI(true);
}

}  // namespace Ostrel::Network
