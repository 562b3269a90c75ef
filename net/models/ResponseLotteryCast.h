#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityItemConsumeResult.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of a draw.
class ResponseLotteryCast : public WireModel<ResponseLotteryCast> {
 public:
  std::int32_t consume_point = 0;
  std::int32_t draw_count = 0;
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> draw_items;  // in draw order
  std::shared_ptr<EntityItemAcquireResult> acquire_items;
  std::shared_ptr<EntityItemConsumeResult> consume_items;
  std::shared_ptr<EntityUserCoin> consume_coin;  // paid currency after the draw

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("consume_point", &ResponseLotteryCast::consume_point),
        platform::Field("draw_count", &ResponseLotteryCast::draw_count),
        platform::Field("draw_items", &ResponseLotteryCast::draw_items),
        platform::Field("acquire_items", &ResponseLotteryCast::acquire_items),
        platform::Field("consume_items", &ResponseLotteryCast::consume_items),
        platform::Field("consume_coin", &ResponseLotteryCast::consume_coin));
  }
};

}  // namespace Ostrel::Network::Models
