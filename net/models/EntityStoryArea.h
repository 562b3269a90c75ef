/*
 * Gathers an area's id, clear time, period, optional event and missions, keyed in Fields().
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityMission.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One story or event area with its missions.
class EntityStoryArea : public WireModel<EntityStoryArea> {
 public:
  std::int32_t area_id = 0;  // master area id
  // Separate from the cleared_at that each mission carries. Nothing here derives one from the
  // other, so do not assume that they agree.
  std::optional<platform::DateTime> cleared_at;
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  std::optional<std::int32_t> event_id;
  // Test the optional first and then the pointer of each element before reading a mission.
  std::optional<std::vector<std::shared_ptr<EntityMission>>> missions;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("area_id", &EntityStoryArea::area_id),
        platform::Field("cleared_at", &EntityStoryArea::cleared_at),
        platform::Field("begin_at", &EntityStoryArea::begin_at),
        platform::Field("end_at", &EntityStoryArea::end_at),
        platform::Field("event_id", &EntityStoryArea::event_id),
        platform::Field("missions", &EntityStoryArea::missions));
  }
};

}  // namespace Ostrel::Network::Models
