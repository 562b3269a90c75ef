#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityRanking.h"
#include "net/models/EntityRankingUser.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The player's standing in a ranking.
class ResponseRankingUser : public WireModel<ResponseRankingUser> {
 public:
  std::shared_ptr<EntityRanking> ranking;
  std::shared_ptr<EntityRankingUser> ranking_user;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("ranking", &ResponseRankingUser::ranking),
        platform::Field("ranking_user", &ResponseRankingUser::ranking_user));
  }
};

}  // namespace Ostrel::Network::Models
