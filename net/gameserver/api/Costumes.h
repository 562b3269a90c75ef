#pragma once
// The game server's costumes calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseChangePc.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Costumes {

// The request records; each call names its own as `Request`.
namespace Requests {

struct ChangePc {
  std::int32_t costume_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("costume_id", &ChangePc::costume_id, {ParameterType::Form, "message[costume_id]"}));
  }
};

}  // namespace Requests

class ChangePc : public ApiCore::Api<ChangePc, Requests::ChangePc, Models::CommonResponse<Models::ResponseChangePc>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/costumes/change_pc.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::ChangePc;
  explicit ChangePc(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::Costumes
