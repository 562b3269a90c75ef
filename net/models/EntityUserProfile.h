/*
 * Holds a user's comment and the id of a support buddy, and calls for a player state refresh after
 * each read.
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

// A user's profile.
class EntityUserProfile : public WireModel<EntityUserProfile> {
 public:
  std::string user_id;
  std::string comment;
  // Just the id of the buddy; EntityUserDetail carries the buddy record itself beside the profile.
  std::string support_user_buddy_id;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityUserProfile::user_id),
        platform::Field("comment", &EntityUserProfile::comment),
        platform::Field("support_user_buddy_id", &EntityUserProfile::support_user_buddy_id));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
