/*
 * Brings two follow-related numbers off the wire and refreshes the player state with them after a
 * read.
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

// The player's follow limit and follower count.
class EntityUserFriendParam : public WireModel<EntityUserFriendParam> {
 public:
  // The two numbers measure different things: this one is a limit, the next a count, so they are
  // not a used-and-maximum pair.
  std::int32_t followed_limit = 0;
  std::int32_t follower_number = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("followed_limit", &EntityUserFriendParam::followed_limit),
        platform::Field("follower_number", &EntityUserFriendParam::follower_number));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
