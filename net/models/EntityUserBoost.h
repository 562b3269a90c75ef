/*
 * Describes one boost by type, value and period, with the wire keys in Fields().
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

// One boost effect started by an item.
class EntityUserBoost : public WireModel<EntityUserBoost> {
 public:
  std::int32_t id = 0;
  std::int32_t type = 0;
  // Can be fractional, so converting it to an integer drops the part after the point: 1.5 becomes
  // 1.
  float value = 0;
  std::optional<platform::DateTime> begin_at;
  // May be absent, so test it before comparing it with the current time.
  std::optional<platform::DateTime> end_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUserBoost::id),
        platform::Field("type", &EntityUserBoost::type),
        platform::Field("value", &EntityUserBoost::value),
        platform::Field("begin_at", &EntityUserBoost::begin_at),
        platform::Field("end_at", &EntityUserBoost::end_at));
  }
};

}  // namespace Ostrel::Network::Models
