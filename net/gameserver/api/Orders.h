#pragma once
// The game server's orders calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseOrderList.h"
#include "net/models/ResponseOrderResult.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Orders {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Result {
  std::optional<std::string> order_mission_id;
  std::optional<std::string> forced_flg;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("order_mission_id", &Result::order_mission_id, {ParameterType::Form, "message[order_mission_id]"}),
        Parameter("forced_flg", &Result::forced_flg, {ParameterType::Form, "message[forced_flg]"}));
  }
};

}  // namespace Requests

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseOrderList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/orders/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class Result : public ApiCore::Api<Result, Requests::Result, Models::CommonResponse<Models::ResponseOrderResult>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/orders/result.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Result;
  explicit Result(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Orders
