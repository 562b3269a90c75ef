#pragma once
// The game server's efficacy periods calls.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/apicore/Api.h"
#include "net/apicore/ParameterAttribute.h"
#include "net/models/CommonResponse.h"
#include "net/models/ResponseEfficacyPeriodList.h"
#include "net/models/ResponseEfficacyPeriodUseItem.h"

// Each call records as `OwnFilter` the response filter that targets it alone, besides the
// common ones (empty for none).
namespace Ostrel::Network::Api::EfficacyPeriods {

// The request records; each call names its own as `Request`.
namespace Requests {

struct UseItem {
  std::int32_t item_id = 0;

  static auto Parameters() {
    using ApiCore::Parameter;
    using ApiCore::ParameterType;
    return std::make_tuple(
        Parameter("item_id", &UseItem::item_id, {ParameterType::Form, "message[item_id]"}));
  }
};

}  // namespace Requests

class List : public ApiCore::Api<List, Models::CommonResponse<Models::ResponseEfficacyPeriodList>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/efficacy_periods/list.json"};
  static constexpr std::string_view OwnFilter = "";
  List() = default;
};

class UseItem : public ApiCore::Api<UseItem, Requests::UseItem, Models::CommonResponse<Models::ResponseEfficacyPeriodUseItem>> {
 public:
  static constexpr ApiCore::ApiAttribute Attribute{"/game_server/api/efficacy_periods/use_item.json"};
  static constexpr std::string_view OwnFilter = "UseItemFilter";
  using Request = Requests::UseItem;
  explicit UseItem(Request request) : Api(std::move(request)) {}
};

}  // namespace Ostrel::Network::Api::EfficacyPeriods
