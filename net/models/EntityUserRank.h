/*
 * Carries three value-and-limit pairs, for rank, experience and recovery, as they come off the
 * wire, and refreshes the player state after a read.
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

// The player's rank and rank experience.
class EntityUserRank : public WireModel<EntityUserRank> {
 public:
  std::int32_t rank = 0;
  std::int32_t rank_limit = 0;
  std::int32_t exp = 0;
  // The limits arrive with the values and are not worked out here, so a change to exp alone leaves
  // rank and the other fields as they were.
  std::int32_t exp_limit = 0;
  std::int32_t recovery_exp = 0;
  std::int32_t recovery_limit = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("rank", &EntityUserRank::rank),
        platform::Field("rank_limit", &EntityUserRank::rank_limit),
        platform::Field("exp", &EntityUserRank::exp),
        platform::Field("exp_limit", &EntityUserRank::exp_limit),
        platform::Field("recovery_exp", &EntityUserRank::recovery_exp),
        platform::Field("recovery_limit", &EntityUserRank::recovery_limit));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
