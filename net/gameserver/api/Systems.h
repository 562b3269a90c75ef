#pragma once
// The game server's systems calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/gameserver/api/DevelopmentOnly.h"
#include "net/models/CommonResponse.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Systems {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Timeout {
  std::int32_t wait_time = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("wait_time", &Timeout::wait_time, {ParameterType::Query, "message[wait_time]"}));
  }
};

}  // namespace Requests

class Healthcheck : public ApiCore::Api<Healthcheck, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/systems/healthcheck.json"};
  static constexpr std::string_view OwnFilter = "";
  Healthcheck() = default;
};

// A developer call: only development builds send it (DevelopmentOnly.h).
class Timeout : public ApiCore::Api<Timeout, Requests::Timeout, Models::CommonResponse<ApiCore::Object>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/systems/timeout.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Timeout;
  explicit Timeout(Request request) : Api(std::move(request)) {}

 protected:
  void BeginRequest() override {
    if (!DevelopmentOnly::Allowed()) {
      CompleteWithError(DevelopmentOnly::Refusal(Attribute.Path()), true, false);
      return;
    }
    Api::BeginRequest();
  }
};

}  // namespace Ostrel::Network::Api::Systems
