#pragma once
// The game server's versions calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseVersionInfo.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Versions {

class Info : public ApiCore::Api<Info, Models::CommonResponse<Models::ResponseVersionInfo>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/versions/info.json"};
  static constexpr std::string_view OwnFilter = "VersionInfoFilter";
  Info() = default;
};

}  // namespace Ostrel::Network::Api::Versions
