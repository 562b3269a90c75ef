#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityItemConsumeResult.h"

namespace Ostrel::Network::Models {

// The reply of efficacy_periods/use_item. The boost effects after a boost item was used; the
// use-item filter replaces the player state's effects.
class ResponseEfficacyPeriodUseItem : public WireModel<ResponseEfficacyPeriodUseItem> {
 public:
  std::shared_ptr<EntityItemConsumeResult> consume;
  std::optional<std::vector<std::shared_ptr<EntityEfficacyPeriod>>> efficacy_periods;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("consume", &ResponseEfficacyPeriodUseItem::consume),
        platform::Field("efficacy_periods", &ResponseEfficacyPeriodUseItem::efficacy_periods));
  }
};

}  // namespace Ostrel::Network::Models
