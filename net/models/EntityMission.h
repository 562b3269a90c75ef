/*
 * Notes one mission's id and when it was cleared, both keyed in Fields().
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

// One mission of an area.
class EntityMission : public WireModel<EntityMission> {
 public:
  std::int32_t mission_id = 0;
  // No value means that no clear time is held, which stays distinct from any real time.
  std::optional<platform::DateTime> cleared_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mission_id", &EntityMission::mission_id),
        platform::Field("cleared_at", &EntityMission::cleared_at));
  }
};

}  // namespace Ostrel::Network::Models
