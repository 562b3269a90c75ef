/*
 * Gathers what is shown of another user into one wire record that nests two further models, the
 * profile and the support buddy. It declares no OnAfterRead of its own.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Another player's public detail.
class EntityUserDetail : public WireModel<EntityUserDetail> {
 public:
  std::string user_id;
  std::string public_id;
  std::string name;
  std::int32_t rank = 0;
  // Null until something fills it, as is support_buddy, so check both pointers before following
  // them.
  std::shared_ptr<EntityUserProfile> profile;
  std::int32_t icon_id = 0;
  // Kept as the plain wire number, so a code unknown to this build is still stored unchanged.
  std::int32_t relationship = 0;  // Relationship code
  std::optional<platform::DateTime> played_at;  // last play time
  std::shared_ptr<EntityUserBuddy> support_buddy;  // offered as support
  std::int32_t follower_count = 0;

  // The nested models are listed like the plain values; their own headers are included above so
  // that both types are complete here.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityUserDetail::user_id),
        platform::Field("public_id", &EntityUserDetail::public_id),
        platform::Field("name", &EntityUserDetail::name),
        platform::Field("rank", &EntityUserDetail::rank),
        platform::Field("profile", &EntityUserDetail::profile),
        platform::Field("icon_id", &EntityUserDetail::icon_id),
        platform::Field("relationship", &EntityUserDetail::relationship),
        platform::Field("played_at", &EntityUserDetail::played_at),
        platform::Field("support_buddy", &EntityUserDetail::support_buddy),
        platform::Field("follower_count", &EntityUserDetail::follower_count));
  }
};

}  // namespace Ostrel::Network::Models
