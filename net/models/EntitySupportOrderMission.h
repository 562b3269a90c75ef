/*
 * Presents another player's order mission with its owner's id and public detail, keyed in
 * Fields(). Unlike EntityOwnerOrderMission it has no mission_id, and it adds the owner and a
 * follower flag.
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

// An order mission of another player.
class EntitySupportOrderMission : public WireModel<EntitySupportOrderMission> {
 public:
  std::string order_mission_id;
  std::string owner_user_id;  // the user who opened it
  std::int32_t area_id = 0;
  std::optional<platform::DateTime> closed_at;
  bool follower_flg = false;
  // Starts null, so the owner may be known by owner_user_id alone; check the pointer before
  // reading the detail.
  std::shared_ptr<EntityUserDetail> detail;  // the owner's public detail

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("order_mission_id", &EntitySupportOrderMission::order_mission_id),
        platform::Field("owner_user_id", &EntitySupportOrderMission::owner_user_id),
        platform::Field("area_id", &EntitySupportOrderMission::area_id),
        platform::Field("closed_at", &EntitySupportOrderMission::closed_at),
        platform::Field("follower_flg", &EntitySupportOrderMission::follower_flg),
        platform::Field("detail", &EntitySupportOrderMission::detail));
  }
};

}  // namespace Ostrel::Network::Models
