#pragma once
// Following and unfollowing other players, for the friend and result screens. Input stays
// blocked for the whole call; the follow lists are refreshed by the friend list kind later.
#include <functional>
#include <string>
#include <vector>

#include "engine/Routine.h"

namespace Ostrel::Network::Lists {

class API {
 public:
  static engine::Routine AddFriend(std::string id);
  // The callback runs only when the call succeeded.
  static engine::Routine AddFriends(std::vector<std::string> ids, std::function<void()> callback);
  static engine::Routine RemoveFriend(std::string id);
  static engine::Routine RemoveFriends(std::vector<std::string> ids, std::function<void()> callback);
};

}  // namespace Ostrel::Network::Lists
