/*
 * Describes the calls for starting a battle, reporting its result and fetching supporters. Create
 * and Result each take a form record whose Parameters() maps members to wire keys, and the call
 * class moves that record into its base. Supporters sends no record, so its base gets only the
 * class and the reply type. Each of the three has its own reply type.
 */
#pragma once
// The game server's battles calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseBattleCreate.h"
#include "net/models/ResponseBattleResult.h"
#include "net/models/ResponseBattleSupporters.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Battles {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Create {
  // The mission and deck numbers always hold a value, so forgetting one leaves 0 in the request
  // rather than an absent field.
  std::int32_t mission_id = 0;
  std::int32_t deck_number = 0;
  // Optional, as is order_mission_id below, so a battle can be described without either of them.
  std::optional<std::string> support_user_id;
  std::optional<std::string> order_mission_id;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("mission_id", &Create::mission_id, {ParameterType::Form, "message[mission_id]"}),
        Parameter("deck_number", &Create::deck_number, {ParameterType::Form, "message[deck_number]"}),
        Parameter("support_user_id", &Create::support_user_id, {ParameterType::Form, "message[support_user_id]"}),
        Parameter("order_mission_id", &Create::order_mission_id, {ParameterType::Form, "message[order_mission_id]"}));
  }
};

struct Result {
  std::optional<std::string> battle_id;
  // A single text field: structured battle data has to be turned into a string before it is put
  // here.
  std::optional<std::string> detail;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("battle_id", &Result::battle_id, {ParameterType::Form, "message[battle_id]"}),
        Parameter("detail", &Result::detail, {ParameterType::Form, "message[detail]"}));
  }
};

}  // namespace Requests

// Create names both this call and its record; the Request alias lets code that knows only the call
// type find the record.
class Create : public ApiCore::Api<Create, Requests::Create, Models::CommonResponse<Models::ResponseBattleCreate>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/battles/create.json"};
  static constexpr std::string_view OwnFilter = "BattleCreateFilter";
  using Request = Requests::Create;
  explicit Create(Request request) : Api(std::move(request)) {}
};

class Result : public ApiCore::Api<Result, Requests::Result, Models::CommonResponse<Models::ResponseBattleResult>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/battles/result.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Result;
  explicit Result(Request request) : Api(std::move(request)) {}
};

class Supporters : public ApiCore::Api<Supporters, Models::CommonResponse<Models::ResponseBattleSupporters>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/battles/supporters.json"};
  // This filter name does not follow the call's own name, unlike BattleCreateFilter above, so it
  // cannot be derived from the class.
  static constexpr std::string_view OwnFilter = "UserGetFilter";
  // With no request to take, the call is built without arguments.
  Supporters() = default;
};

}  // namespace Ostrel::Network::Api::Battles
