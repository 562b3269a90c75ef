/*
 * Ties a user id to a master costume id, with two optional timestamps, as a plain wire record that
 * declares no after-read step.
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

// One costume the player owns.
class EntityUserCostume : public WireModel<EntityUserCostume> {
 public:
  std::string user_id;
  // There is no separate record id here, unlike an owned weapon; the costume is named by this
  // number alone.
  std::int32_t mst_costume_id = 0;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityUserCostume::user_id),
        platform::Field("mst_costume_id", &EntityUserCostume::mst_costume_id),
        platform::Field("created_at", &EntityUserCostume::created_at),
        platform::Field("updated_at", &EntityUserCostume::updated_at));
  }
};

}  // namespace Ostrel::Network::Models
