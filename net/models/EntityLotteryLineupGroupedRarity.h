/*
 * Pairs a rarity with its share, each under its own key in Fields().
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

// The share of one rarity.
class EntityLotteryLineupGroupedRarity : public WireModel<EntityLotteryLineupGroupedRarity> {
 public:
  std::int32_t rarity = 0;
  // Starts at 0, so a share of zero and one never filled in look the same.
  float value = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("rarity", &EntityLotteryLineupGroupedRarity::rarity),
        platform::Field("value", &EntityLotteryLineupGroupedRarity::value));
  }
};

}  // namespace Ostrel::Network::Models
