#pragma once
// The game server's users calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseUserBadgeList.h"
#include "net/models/ResponseUserChangeName.h"
#include "net/models/ResponseUserChangeProfile.h"
#include "net/models/ResponseUserChatToken.h"
#include "net/models/ResponseUserCheckComment.h"
#include "net/models/ResponseUserCheckName.h"
#include "net/models/ResponseUserCoinUsageList.h"
#include "net/models/ResponseUserCreate.h"
#include "net/models/ResponseUserDetail.h"
#include "net/models/ResponseUserLogin.h"
#include "net/models/ResponseUserStatus.h"
#include "net/models/ResponseUserTutorialFinish.h"
#include "net/models/ResponseUserUpdateBirthday.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Users {

// The request records; each call names its own as `Request`.
namespace Requests {

struct ChangeName {
  std::optional<std::string> name;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("name", &ChangeName::name, {ParameterType::Form, "message[name]"}));
  }
};

struct ChangeProfile {
  std::optional<std::string> comment;
  std::optional<std::string> support_user_buddy_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("comment", &ChangeProfile::comment, {ParameterType::Form, "message[comment]"}),
        Parameter("support_user_buddy_id", &ChangeProfile::support_user_buddy_id, {ParameterType::Form, "message[support_user_buddy_id]"}));
  }
};

struct CheckComment {
  std::optional<std::string> comment;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("comment", &CheckComment::comment, {ParameterType::Form, "message[comment]"}));
  }
};

struct CheckName {
  std::optional<std::string> name;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("name", &CheckName::name, {ParameterType::Form, "message[name]"}));
  }
};

struct CoinUsageList {
  std::int32_t month = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("month", &CoinUsageList::month, {ParameterType::Form, "message[month]"}));
  }
};

struct Create {
  std::optional<std::string> name;
  std::int32_t gender = 0;
  std::optional<std::string> platform_user_id;
  std::optional<std::string> device_name;
  std::optional<std::string> os_name;
  std::optional<std::string> os_version;
  std::optional<std::string> country_code;
  std::optional<std::string> ad_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("name", &Create::name, {ParameterType::Form, "message[name]"}),
        Parameter("gender", &Create::gender, {ParameterType::Form, "message[gender]"}),
        Parameter("platform_user_id", &Create::platform_user_id, {ParameterType::Form, "message[platform_user_id]"}),
        Parameter("device_name", &Create::device_name, {ParameterType::Form, "message[device_name]"}),
        Parameter("os_name", &Create::os_name, {ParameterType::Form, "message[os_name]"}),
        Parameter("os_version", &Create::os_version, {ParameterType::Form, "message[os_version]"}),
        Parameter("country_code", &Create::country_code, {ParameterType::Form, "message[country_code]"}),
        Parameter("ad_id", &Create::ad_id, {ParameterType::Form, "message[ad_id]"}));
  }
};

struct Detail {
  std::optional<std::string> user_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("user_id", &Detail::user_id, {ParameterType::Form, "message[user_id]"}));
  }
};

struct Login {
  std::optional<std::string> user_id;
  std::optional<std::string> secret;
  std::optional<std::vector<std::int32_t>> character_ids;
  std::optional<std::string> platform_user_id;
  std::optional<std::string> device_name;
  std::optional<std::string> os_name;
  std::optional<std::string> os_version;
  std::optional<std::string> ad_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("user_id", &Login::user_id, {ParameterType::Form, "message[user_id]"}),
        Parameter("secret", &Login::secret, {ParameterType::Form, "message[secret]"}),
        Parameter("character_ids", &Login::character_ids, {ParameterType::Form, "message[character_ids]"}),
        Parameter("platform_user_id", &Login::platform_user_id, {ParameterType::Form, "message[platform_user_id]"}),
        Parameter("device_name", &Login::device_name, {ParameterType::Form, "message[device_name]"}),
        Parameter("os_name", &Login::os_name, {ParameterType::Form, "message[os_name]"}),
        Parameter("os_version", &Login::os_version, {ParameterType::Form, "message[os_version]"}),
        Parameter("ad_id", &Login::ad_id, {ParameterType::Form, "message[ad_id]"}));
  }
};

struct UpdateBirthday {
  std::optional<std::string> birthday;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("birthday", &UpdateBirthday::birthday, {ParameterType::Form, "message[birthday]"}));
  }
};

}  // namespace Requests

class BadgeList : public ApiCore::Api<BadgeList, Models::CommonResponse<Models::ResponseUserBadgeList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/badge_list.json"};
  static constexpr std::string_view OwnFilter = "BadgeListFilter";
  BadgeList() = default;
};

class ChangeName : public ApiCore::Api<ChangeName, Requests::ChangeName, Models::CommonResponse<Models::ResponseUserChangeName>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/change_name.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ChangeName;
  explicit ChangeName(Request request) : Api(std::move(request)) {}
};

class ChangeProfile : public ApiCore::Api<ChangeProfile, Requests::ChangeProfile, Models::CommonResponse<Models::ResponseUserChangeProfile>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/change_profile.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ChangeProfile;
  explicit ChangeProfile(Request request) : Api(std::move(request)) {}
};

class ChatToken : public ApiCore::Api<ChatToken, Models::CommonResponse<Models::ResponseUserChatToken>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/chat_token.json"};
  static constexpr std::string_view OwnFilter = "";
  ChatToken() = default;
};

class CheckComment : public ApiCore::Api<CheckComment, Requests::CheckComment, Models::CommonResponse<Models::ResponseUserCheckComment>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/check_comment.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::CheckComment;
  explicit CheckComment(Request request) : Api(std::move(request)) {}
};

class CheckName : public ApiCore::Api<CheckName, Requests::CheckName, Models::CommonResponse<Models::ResponseUserCheckName>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/check_name.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::CheckName;
  explicit CheckName(Request request) : Api(std::move(request)) {}
};

class CoinUsageList : public ApiCore::Api<CoinUsageList, Requests::CoinUsageList, Models::CommonResponse<Models::ResponseUserCoinUsageList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/coin_usage_list.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::CoinUsageList;
  explicit CoinUsageList(Request request) : Api(std::move(request)) {}
};

class Create : public ApiCore::Api<Create, Requests::Create, Models::CommonResponse<Models::ResponseUserCreate>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/create.json"};
  static constexpr std::string_view OwnFilter = "CreateCallback";
  using Request = Requests::Create;
  explicit Create(Request request) : Api(std::move(request)) {}
};

class Detail : public ApiCore::Api<Detail, Requests::Detail, Models::CommonResponse<Models::ResponseUserDetail>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/detail.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Detail;
  explicit Detail(Request request) : Api(std::move(request)) {}
};

class Login : public ApiCore::Api<Login, Requests::Login, Models::CommonResponse<Models::ResponseUserLogin>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/login.json"};
  static constexpr std::string_view OwnFilter = "UserLoginFilter";
  using Request = Requests::Login;
  explicit Login(Request request) : Api(std::move(request)) {}
};

class Status : public ApiCore::Api<Status, Models::CommonResponse<Models::ResponseUserStatus>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/status.json"};
  static constexpr std::string_view OwnFilter = "";
  Status() = default;
};

class TutorialFinish : public ApiCore::Api<TutorialFinish, Models::CommonResponse<Models::ResponseUserTutorialFinish>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/tutorial_finish.json"};
  static constexpr std::string_view OwnFilter = "UserTutorialFinishFilter";
  TutorialFinish() = default;
};

class UpdateBirthday : public ApiCore::Api<UpdateBirthday, Requests::UpdateBirthday, Models::CommonResponse<Models::ResponseUserUpdateBirthday>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/users/update_birthday.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::UpdateBirthday;
  explicit UpdateBirthday(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Users
