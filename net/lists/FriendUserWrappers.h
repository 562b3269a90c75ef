/*
 * Adapts five record types to the FriendUser interface. Four of them reach the common fields
 * through DetailView, which asks the derived class for the detail by d() and falls back to
 * defaults when there is none; the fifth reads a flat record directly. The views copy nothing up
 * front, so each getter reflects the record as it is at the time of the call.
 */
#pragma once
// The five views of FriendUser, each over the record it was made with. A record without a
// detail or a support buddy shows the defaults for what it lacks.
#include <memory>

#include "net/lists/FriendUser.h"
#include "net/models/EntityFriendFollowLogUser.h"
#include "net/models/EntityFriendFollowUser.h"
#include "net/models/EntityFriendRankingUser.h"
#include "net/models/EntityFriendUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserDetail.h"

namespace Ostrel::Network::Models::Wrappers {

// What the views over a record with a detail share.
class DetailView : public FriendUser {
 public:
  std::string userID() const override { return d() ? d()->user_id : std::string(); }
  std::string name() const override { return d() ? d()->name : std::string(); }
  // Needs both a detail and a support buddy; if either is missing the icon is 0.
  std::int32_t iconID() const override { return d() && d()->support_buddy ? d()->support_buddy->mst_buddy_id : 0; }
  std::int32_t rank() const override { return d() ? d()->rank : 0; }
  std::optional<platform::DateTime> playedAt() const override { return d() ? d()->played_at : std::nullopt; }
  std::int32_t numberOfFollower() const override { return d() ? d()->follower_count : 0; }
  std::shared_ptr<EntityUserProfile> profile() const override { return d() ? d()->profile : nullptr; }
  std::shared_ptr<EntityUserBuddy> buddy() const override { return d() ? d()->support_buddy : nullptr; }
  // A missing detail gives no value, whereas a detail with an empty public id gives a present but
  // empty string. userID does not make this distinction and returns an empty string in both cases.
  std::optional<std::string> publicUserID() const override {
    return d() ? std::optional<std::string>(d()->public_id) : std::nullopt;
  }

 protected:
  // Returns a borrowed pointer that may be null. The derived class must keep the detail alive
  // through the record it holds, as callers neither own nor store it.
  virtual const EntityUserDetail* d() const = 0;
};

class EntityFriendFollowUserWrapper : public DetailView {
 public:
  explicit EntityFriendFollowUserWrapper(std::shared_ptr<EntityFriendFollowUser> record) : record_(std::move(record)) {}
  // The code follows the mutual flag alone: 3 when it is set, otherwise 1. The mutualAt time is
  // not consulted.
  std::int32_t relationship() const override { return record_->mutual_flg ? 3 : 1; }
  std::optional<platform::DateTime> followedAt() const override { return record_->created_at; }
  std::optional<platform::DateTime> mutualAt() const override { return record_->mutual_at; }

 protected:
  const EntityUserDetail* d() const override { return record_->detail.get(); }

 private:
  std::shared_ptr<EntityFriendFollowUser> record_;
};

// View over a follow log entry. The relationship code is fixed at 2, and mutualAt keeps the base
// default of no value.
class EntityFriendFollowLogUserWrapper : public DetailView {
 public:
  explicit EntityFriendFollowLogUserWrapper(std::shared_ptr<EntityFriendFollowLogUser> record)
      : record_(std::move(record)) {}
  std::int32_t relationship() const override { return 2; }
  std::optional<platform::DateTime> followedAt() const override { return record_->created_at; }

 protected:
  const EntityUserDetail* d() const override { return record_->detail.get(); }

 private:
  std::shared_ptr<EntityFriendFollowLogUser> record_;
};

// View over a ranking entry, where the position and the follower count come from the entry itself
// and the rest from its detail.
class EntityFriendRankingUserWrapper : public DetailView {
 public:
  explicit EntityFriendRankingUserWrapper(std::shared_ptr<EntityFriendRankingUser> record)
      : record_(std::move(record)) {}
  std::int32_t relationship() const override { return 1; }
  std::int32_t ranking() const override { return record_->number; }
  // Overrides the detail's own count, so the figure shown is the one the ranking entry carries and
  // is available even without a detail.
  std::int32_t numberOfFollower() const override { return record_->value; }
  // Hides the support buddy even when the detail has one, while iconID still takes its value from
  // that buddy.
  std::shared_ptr<EntityUserBuddy> buddy() const override { return nullptr; }

 protected:
  const EntityUserDetail* d() const override { return record_->detail.get(); }

 private:
  std::shared_ptr<EntityFriendRankingUser> record_;
};

// The flat record has no detail behind it, so this view derives from FriendUser directly. Follower
// count, follow times, profile, buddy and public id keep the base defaults, and the icon is 0.
class EntityFriendUserWrapper : public FriendUser {
 public:
  explicit EntityFriendUserWrapper(std::shared_ptr<EntityFriendUser> record) : record_(std::move(record)) {}
  std::string userID() const override { return record_->user_id; }
  std::string name() const override { return record_->name; }
  std::int32_t iconID() const override { return 0; }
  std::int32_t rank() const override { return record_->rank; }
  std::int32_t relationship() const override { return record_->relationship; }
  std::optional<platform::DateTime> playedAt() const override { return record_->played_at; }

 private:
  std::shared_ptr<EntityFriendUser> record_;
};

// Here the record is itself the detail, so d() is not null for a view made by FriendUser::From and
// the fallbacks for a missing detail do not come into play. A missing support buddy still gives
// icon 0.
class EntityFriendUserDetailWrapper : public DetailView {
 public:
  explicit EntityFriendUserDetailWrapper(std::shared_ptr<EntityUserDetail> record) : record_(std::move(record)) {}
  std::int32_t relationship() const override { return record_->relationship; }

 protected:
  const EntityUserDetail* d() const override { return record_.get(); }

 private:
  std::shared_ptr<EntityUserDetail> record_;
};

}  // namespace Ostrel::Network::Models::Wrappers
