/*
 * States one reward as a typed item and an amount; Fields() lists the wire keys.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One reward of a mission or an enemy.
class EntityMissionReward : public WireModel<EntityMissionReward> {
 public:
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t item_id = 0;
  std::int32_t amount = 0;
  // A number of its own, separate from item_type. Both are plain integers, so the compiler accepts
  // one in place of the other without a warning.
  std::int32_t reward_type = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("item_type", &EntityMissionReward::item_type),
        platform::Field("item_id", &EntityMissionReward::item_id),
        platform::Field("amount", &EntityMissionReward::amount),
        platform::Field("reward_type", &EntityMissionReward::reward_type));
  }
};

}  // namespace Ostrel::Network::Models
