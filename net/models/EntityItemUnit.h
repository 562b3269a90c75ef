#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One item of a grant, cost, lottery draw or reward.
class EntityItemUnit : public WireModel<EntityItemUnit> {
 public:
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t item_id = 0;
  std::int32_t amount = 0;
  std::int32_t former_item_type = 0;  // for a converted item: the type granted before the conversion
  std::int32_t former_item_id = 0;  // for a converted item: the id granted before the conversion
  std::int32_t reward_type = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("item_type", &EntityItemUnit::item_type),
        platform::Field("item_id", &EntityItemUnit::item_id),
        platform::Field("amount", &EntityItemUnit::amount),
        platform::Field("former_item_type", &EntityItemUnit::former_item_type),
        platform::Field("former_item_id", &EntityItemUnit::former_item_id),
        platform::Field("reward_type", &EntityItemUnit::reward_type));
  }
};

}  // namespace Ostrel::Network::Models
