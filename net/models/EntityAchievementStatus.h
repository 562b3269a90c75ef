/*
 * Holds one status record, which refers to its achievement by id rather than by pointer, with an
 * optional time.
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

// The state of one achievement.
class EntityAchievementStatus : public WireModel<EntityAchievementStatus> {
 public:
  std::int32_t achievement_id = 0;
  std::int32_t status = 0;  // 1 counts for the achievement badge
  // Without a value no time was given, which a default date could not tell apart from a real one.
  std::optional<platform::DateTime> received_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("achievement_id", &EntityAchievementStatus::achievement_id),
        platform::Field("status", &EntityAchievementStatus::status),
        platform::Field("received_at", &EntityAchievementStatus::received_at));
  }
};

}  // namespace Ostrel::Network::Models
