#pragma once
// The game server's transfers calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseTransferInfo.h"
#include "net/models/ResponseTransferLoad.h"
#include "net/models/ResponseTransferRelease.h"
#include "net/models/ResponseTransferStatus.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Transfers {

// The request records; each call names its own as `Request`.
namespace Requests {

struct Load {
  std::optional<std::string> transfer_code;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("transfer_code", &Load::transfer_code, {ParameterType::Form, "message[transfer_code]"}));
  }
};

}  // namespace Requests

class Info : public ApiCore::Api<Info, Models::CommonResponse<Models::ResponseTransferInfo>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/transfers/info.json"};
  static constexpr std::string_view OwnFilter = "";
  Info() = default;
};

class Load : public ApiCore::Api<Load, Requests::Load, Models::CommonResponse<Models::ResponseTransferLoad>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/transfers/load.json"};
  static constexpr std::string_view OwnFilter = "";
  using Request = Requests::Load;
  explicit Load(Request request) : Api(std::move(request)) {}
};

class Release : public ApiCore::Api<Release, Models::CommonResponse<Models::ResponseTransferRelease>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/transfers/release.json"};
  static constexpr std::string_view OwnFilter = "";
  Release() = default;
};

class Status : public ApiCore::Api<Status, Models::CommonResponse<Models::ResponseTransferStatus>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/transfers/status.json"};
  static constexpr std::string_view OwnFilter = "";
  Status() = default;
};

}  // namespace Ostrel::Network::Api::Transfers
