/*
 * Identifies an order mission opened by the player, with its area and mission; Fields() holds the
 * wire keys.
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

// An order mission opened by the player.
class EntityOwnerOrderMission : public WireModel<EntityOwnerOrderMission> {
 public:
  // A string, unlike the integer mission_id, so the two ids cannot stand in for each other.
  std::string order_mission_id;
  std::int32_t area_id = 0;
  std::int32_t mission_id = 0;
  // Has no value while no closing time is held; test it before comparing times.
  std::optional<platform::DateTime> closed_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("order_mission_id", &EntityOwnerOrderMission::order_mission_id),
        platform::Field("area_id", &EntityOwnerOrderMission::area_id),
        platform::Field("mission_id", &EntityOwnerOrderMission::mission_id),
        platform::Field("closed_at", &EntityOwnerOrderMission::closed_at));
  }
};

}  // namespace Ostrel::Network::Models
