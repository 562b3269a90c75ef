/*
 * Flat data record for a proposed user, holding the name, rank, relationship and last play time
 * directly instead of through a nested EntityUserDetail as the follow records do.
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

// One user proposed by the random-users call.
class EntityFriendUser : public WireModel<EntityFriendUser> {
 public:
  // User ids are text, so compare them as strings and not as numbers.
  std::string user_id;
  std::string name;
  std::int32_t rank = 0;
  std::int32_t relationship = 0;  // Relationship code
  // Nullopt when no play time is given, which is different from an old one.
  std::optional<platform::DateTime> played_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityFriendUser::user_id),
        platform::Field("name", &EntityFriendUser::name),
        platform::Field("rank", &EntityFriendUser::rank),
        platform::Field("relationship", &EntityFriendUser::relationship),
        platform::Field("played_at", &EntityFriendUser::played_at));
  }
};

}  // namespace Ostrel::Network::Models
