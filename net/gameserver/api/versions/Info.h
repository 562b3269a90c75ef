#pragma once
#include "net/apicore/Api.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseVersionInfo.h"

namespace Ostrel::Network::Api::Versions {

// The version check: which server, assets and documents this client version uses.
class Info : public ApiCore::Api<Info, Models::CommonResponse<Models::ResponseVersionInfo>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/versions/info.json"};
};

}  // namespace Ostrel::Network::Api::Versions
