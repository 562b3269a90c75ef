/*
 * Lays out one ranking event: its identity and participant count, then the times of the event, of
 * the fixing of its result and of a result period. Fields() keys each of them for the wire.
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

// One ranking event.
class EntityRanking : public WireModel<EntityRanking> {
 public:
  std::int32_t ranking_id = 0;
  std::int32_t participant_number = 0;
  std::string name;
  std::int32_t type = 0;
  // The five times are separate optionals and nothing here orders them, so code that compares two
  // must first test that both hold a value.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  std::optional<platform::DateTime> fixed_at;  // when the result is fixed
  // A period apart from begin_at and end_at; do not use one pair for the other.
  std::optional<platform::DateTime> result_begin_at;
  std::optional<platform::DateTime> result_end_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("ranking_id", &EntityRanking::ranking_id),
        platform::Field("participant_number", &EntityRanking::participant_number),
        platform::Field("name", &EntityRanking::name),
        platform::Field("type", &EntityRanking::type),
        platform::Field("begin_at", &EntityRanking::begin_at),
        platform::Field("end_at", &EntityRanking::end_at),
        platform::Field("fixed_at", &EntityRanking::fixed_at),
        platform::Field("result_begin_at", &EntityRanking::result_begin_at),
        platform::Field("result_end_at", &EntityRanking::result_end_at));
  }
};

}  // namespace Ostrel::Network::Models
