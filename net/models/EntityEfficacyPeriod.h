/*
 * Data record for a boost effect: its identity and kind, the rate it adds and the time span it
 * covers, exposed to the WireModel base through a constexpr field table.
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

// One running boost effect with its period.
class EntityEfficacyPeriod : public WireModel<EntityEfficacyPeriod> {
 public:
  std::int32_t id = 0;
  std::string name;
  std::int32_t trigger_type = 0;
  std::int32_t type = 0;
  float value = 0;  // rate added
  // Either end of the period can be absent on its own, so test each before comparing it with a
  // time.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;

  // A member left out of this table has no wire key here and keeps its initial value until other
  // code sets it.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityEfficacyPeriod::id),
        platform::Field("name", &EntityEfficacyPeriod::name),
        platform::Field("trigger_type", &EntityEfficacyPeriod::trigger_type),
        platform::Field("type", &EntityEfficacyPeriod::type),
        platform::Field("value", &EntityEfficacyPeriod::value),
        platform::Field("begin_at", &EntityEfficacyPeriod::begin_at),
        platform::Field("end_at", &EntityEfficacyPeriod::end_at));
  }
};

}  // namespace Ostrel::Network::Models
