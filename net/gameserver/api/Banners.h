#pragma once
// The game server's banners calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseBannerList.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::Banners {

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseBannerList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/banners/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

}  // namespace Ostrel::Network::Api::Banners
