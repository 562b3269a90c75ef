/*
 * Holds one ranking reward, an item with its amount, the ranking type and a text, keyed in
 * Fields().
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

// One reward of a ranking.
class EntityRankingReward : public WireModel<EntityRankingReward> {
 public:
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t item_id = 0;
  std::int32_t amount = 0;
  // The first three members match EntityMissionReward, but that class continues with reward_type
  // under another key, so the two records are not interchangeable.
  std::int32_t ranking_type = 0;
  std::string text;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("item_type", &EntityRankingReward::item_type),
        platform::Field("item_id", &EntityRankingReward::item_id),
        platform::Field("amount", &EntityRankingReward::amount),
        platform::Field("ranking_type", &EntityRankingReward::ranking_type),
        platform::Field("text", &EntityRankingReward::text));
  }
};

}  // namespace Ostrel::Network::Models
