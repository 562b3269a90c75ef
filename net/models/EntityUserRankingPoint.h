/*
 * Holds three point figures under one ranking id as a plain wire record; no after-read step is
 * declared, so whoever reads it must keep the result.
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

// The player's points in one ranking.
class EntityUserRankingPoint : public WireModel<EntityUserRankingPoint> {
 public:
  std::int32_t ranking_id = 0;
  // The three figures are stored as received; nothing here derives one from another or checks that
  // they agree.
  std::int32_t total_point = 0;
  std::int32_t high_point = 0;
  std::int32_t received_point = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("ranking_id", &EntityUserRankingPoint::ranking_id),
        platform::Field("total_point", &EntityUserRankingPoint::total_point),
        platform::Field("high_point", &EntityUserRankingPoint::high_point),
        platform::Field("received_point", &EntityUserRankingPoint::received_point));
  }
};

}  // namespace Ostrel::Network::Models
