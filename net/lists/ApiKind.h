#pragma once
#include <cstdint>

namespace Ostrel::Network::Lists {

// The lobby list kinds, in the order a full refresh calls them.
enum class ApiKind : std::int32_t {
  StoryMissionList = 0,
  OrderList = 1,
  FriendList = 2,
  CoinShopList = 3,
  ExchangeShopList = 4,
  BadgeList = 5,
  GemShopUsage = 6,
  _Length = 7,
};

}  // namespace Ostrel::Network::Lists
