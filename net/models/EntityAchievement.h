/*
 * Carries one achievement as plain data, with its period, its condition counters and its status
 * records as nested models. Fields() ties each member to its wire name.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityAchievementCounter.h"
#include "net/models/EntityAchievementStatus.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One achievement with its counters and states.
class EntityAchievement : public WireModel<EntityAchievement> {
 public:
  std::int32_t id = 0;
  std::string name;
  // Has no value when no start is given, so test it before reading the date; end_at works the same
  // way.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  bool daily_flg = false;
  // Two things can be missing: the optional is empty without a list, and a single entry can be a
  // null pointer.
  std::optional<std::vector<std::shared_ptr<EntityAchievementCounter>>> counters;
  std::optional<std::vector<std::shared_ptr<EntityAchievementStatus>>> achievement_status;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityAchievement::id),
        platform::Field("name", &EntityAchievement::name),
        platform::Field("begin_at", &EntityAchievement::begin_at),
        platform::Field("end_at", &EntityAchievement::end_at),
        platform::Field("daily_flg", &EntityAchievement::daily_flg),
        platform::Field("counters", &EntityAchievement::counters),
        platform::Field("achievement_status", &EntityAchievement::achievement_status));
  }
};

}  // namespace Ostrel::Network::Models
