#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityItemConsumeResult.h"
#include "net/models/EntityUserCost.h"

namespace Ostrel::Network::Models {

// The reply of items/recover_sp. Stamina after a recovery item was used.
class ResponseItemRecoverSp : public WireModel<ResponseItemRecoverSp> {
 public:
  std::shared_ptr<EntityItemConsumeResult> consume;
  std::shared_ptr<EntityUserCost> battle_cost;  // stamina after recovery

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("consume", &ResponseItemRecoverSp::consume),
        platform::Field("battle_cost", &ResponseItemRecoverSp::battle_cost));
  }
};

}  // namespace Ostrel::Network::Models
