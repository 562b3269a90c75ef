/*
 * Data record that links the points added by a grant to the player's point record and the ranking
 * they count for. EntityItemAcquireResult carries a list of these.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityRanking.h"
#include "net/models/EntityUserRankingPoint.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Ranking points granted.
class EntityGetUserRankingPoint : public WireModel<EntityGetUserRankingPoint> {
 public:
  // The points of this grant, kept apart from the player's point record below.
  std::int32_t amount = 0;
  // This pointer and ranking start null and are set independently, so check each before use.
  std::shared_ptr<EntityUserRankingPoint> user_ranking_point;
  std::shared_ptr<EntityRanking> ranking;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("amount", &EntityGetUserRankingPoint::amount),
        platform::Field("user_ranking_point", &EntityGetUserRankingPoint::user_ranking_point),
        platform::Field("ranking", &EntityGetUserRankingPoint::ranking));
  }
};

}  // namespace Ostrel::Network::Models
