/*
 * Pairs a condition id with a number, both 0 until filled, and names them for the wire in
 * Fields().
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

// One counter of an achievement condition.
class EntityAchievementCounter : public WireModel<EntityAchievementCounter> {
 public:
  std::int32_t condition_id = 0;
  std::int32_t number = 0;

  // The strings are the wire names and must stay as they are when a member is renamed.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("condition_id", &EntityAchievementCounter::condition_id),
        platform::Field("number", &EntityAchievementCounter::number));
  }
};

}  // namespace Ostrel::Network::Models
