/*
 * Describes the helper's buddy by its user, master id and two levels, keyed in Fields().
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

// The helper's buddy of a created battle.
class EntitySupportBuddy : public WireModel<EntitySupportBuddy> {
 public:
  std::string user_id;  // the helper
  // Refers to a buddy of the master data, not to one owned buddy; EntityUserBuddy has a separate
  // string id for that.
  std::int32_t mst_buddy_id = 0;
  std::int32_t level = 0;
  std::int32_t skill_level = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntitySupportBuddy::user_id),
        platform::Field("mst_buddy_id", &EntitySupportBuddy::mst_buddy_id),
        platform::Field("level", &EntitySupportBuddy::level),
        platform::Field("skill_level", &EntitySupportBuddy::skill_level));
  }
};

}  // namespace Ostrel::Network::Models
