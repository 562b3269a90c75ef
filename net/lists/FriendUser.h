#pragma once
// One view over the records that describe another player in the friend lists, so the list
// screens, the follow lists and the relationship icons treat them alike.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/DateTime.h"

namespace Ostrel::Network::Models {
class EntityUserProfile;
class EntityUserBuddy;
class EntityFriendFollowUser;
class EntityFriendFollowLogUser;
class EntityFriendRankingUser;
class EntityFriendUser;
class EntityUserDetail;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network::Models::Wrappers {

class FriendUser {
 public:
  virtual ~FriendUser() = default;

  virtual std::string userID() const = 0;
  virtual std::string name() const = 0;
  virtual std::int32_t iconID() const = 0;
  virtual std::int32_t rank() const = 0;
  // A Relationship code.
  virtual std::int32_t relationship() const = 0;
  virtual std::optional<platform::DateTime> playedAt() const = 0;
  virtual std::int32_t ranking() const { return 0; }
  virtual std::int32_t numberOfFollower() const { return 0; }
  virtual std::optional<platform::DateTime> followedAt() const { return std::nullopt; }
  virtual std::optional<platform::DateTime> mutualAt() const { return std::nullopt; }
  virtual std::shared_ptr<EntityUserProfile> profile() const { return nullptr; }
  virtual std::shared_ptr<EntityUserBuddy> buddy() const { return nullptr; }
  virtual std::optional<std::string> publicUserID() const { return std::nullopt; }

  // The view over each record (null for no record).
  static std::shared_ptr<FriendUser> From(std::shared_ptr<EntityFriendFollowUser> record);
  static std::shared_ptr<FriendUser> From(std::shared_ptr<EntityFriendFollowLogUser> record);
  static std::shared_ptr<FriendUser> From(std::shared_ptr<EntityFriendRankingUser> record);
  static std::shared_ptr<FriendUser> From(std::shared_ptr<EntityFriendUser> record);
  static std::shared_ptr<FriendUser> From(std::shared_ptr<EntityUserDetail> record);
};

}  // namespace Ostrel::Network::Models::Wrappers
