/*
 * Makes the FriendUser view that fits a record, with the overload chosen by the record's static
 * type. Callers need no knowledge of the wrapper classes and work with the base interface alone.
 */
#include "net/lists/FriendUser.h"

#include "net/lists/FriendUserWrappers.h"

namespace Ostrel::Network::Models::Wrappers {

// The null check matters because the wrappers dereference their record without testing it. The
// view shares ownership, so the record lives at least as long as the view.
std::shared_ptr<FriendUser> FriendUser::From(std::shared_ptr<EntityFriendFollowUser> record) {
  return record ? std::make_shared<EntityFriendFollowUserWrapper>(std::move(record)) : nullptr;
}
std::shared_ptr<FriendUser> FriendUser::From(std::shared_ptr<EntityFriendFollowLogUser> record) {
  return record ? std::make_shared<EntityFriendFollowLogUserWrapper>(std::move(record)) : nullptr;
}
std::shared_ptr<FriendUser> FriendUser::From(std::shared_ptr<EntityFriendRankingUser> record) {
  return record ? std::make_shared<EntityFriendRankingUserWrapper>(std::move(record)) : nullptr;
}
std::shared_ptr<FriendUser> FriendUser::From(std::shared_ptr<EntityFriendUser> record) {
  return record ? std::make_shared<EntityFriendUserWrapper>(std::move(record)) : nullptr;
}
std::shared_ptr<FriendUser> FriendUser::From(std::shared_ptr<EntityUserDetail> record) {
  return record ? std::make_shared<EntityFriendUserDetailWrapper>(std::move(record)) : nullptr;
}

}  // namespace Ostrel::Network::Models::Wrappers
