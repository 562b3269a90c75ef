#pragma once
// The game server's login bonuses calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseLoginBonusesExecute.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::LoginBonuses {

class Execute : public ApiCore::Api<Execute, Models::CommonResponse<Models::ResponseLoginBonusesExecute>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/login_bonuses/execute.json"};
  static constexpr std::string_view OwnFilter = "";
  Execute() = default;
};

}  // namespace Ostrel::Network::Api::LoginBonuses
