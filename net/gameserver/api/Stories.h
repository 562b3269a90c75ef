#pragma once
// The game server's stories calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseStoryList.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Stories {

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseStoryList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/stories/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

}  // namespace Ostrel::Network::Api::Stories
