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

namespace Ostrel::Network::Api::LoginBonuses {

class Execute : public ApiCore::Api<Execute, Models::CommonResponse<Models::ResponseLoginBonusesExecute>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/login_bonuses/execute.json"};
  // The response filter of this call alone (besides the common ones); empty for none.
  static constexpr std::string_view OwnFilter = "";
  Execute() = default;
};

}  // namespace Ostrel::Network::Api::LoginBonuses
