/*
 * Places one user in a ranking twice, by total and by high points, next to a shared user detail;
 * Fields() gives the keys.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserDetail.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One user's standing in a ranking.
class EntityRankingUser : public WireModel<EntityRankingUser> {
 public:
  std::shared_ptr<EntityUserDetail> user;
  // The rank is optional but the points are not: an unranked user has no rank and still has a
  // number, 0 by default. Do not read a missing rank as rank 0.
  std::optional<std::int32_t> total_rank;  // when ranked
  std::int32_t total_point = 0;
  std::optional<std::int32_t> high_rank;  // when ranked
  std::int32_t high_point = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user", &EntityRankingUser::user),
        platform::Field("total_rank", &EntityRankingUser::total_rank),
        platform::Field("total_point", &EntityRankingUser::total_point),
        platform::Field("high_rank", &EntityRankingUser::high_rank),
        platform::Field("high_point", &EntityRankingUser::high_point));
  }
};

}  // namespace Ostrel::Network::Models
