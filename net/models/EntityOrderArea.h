#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameDefine.h"
#include "net/models/EntityMission.h"
#include "net/models/EntityOwnerOrderMission.h"
#include "net/models/EntitySupportOrderMission.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One order area with its missions and the order missions in it.
class EntityOrderArea : public WireModel<EntityOrderArea> {
 public:
  std::int32_t area_id = 0;  // master area id
  std::optional<platform::DateTime> cleared_at;
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  std::optional<std::int32_t> event_id;
  std::optional<std::vector<std::shared_ptr<EntityMission>>> missions;
  std::optional<std::vector<std::shared_ptr<EntitySupportOrderMission>>> support_missions;  // of other players
  std::shared_ptr<EntityOwnerOrderMission> owner_mission;  // the player's own here, when any

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("area_id", &EntityOrderArea::area_id),
        platform::Field("cleared_at", &EntityOrderArea::cleared_at),
        platform::Field("begin_at", &EntityOrderArea::begin_at),
        platform::Field("end_at", &EntityOrderArea::end_at),
        platform::Field("event_id", &EntityOrderArea::event_id),
        platform::Field("missions", &EntityOrderArea::missions),
        platform::Field("support_missions", &EntityOrderArea::support_missions),
        platform::Field("owner_mission", &EntityOrderArea::owner_mission));
  }

  // The area type of the master area of `area_id`; Unknown when the master has none.
  GameDefine::AreaType areaType() const;
};

}  // namespace Ostrel::Network::Models
