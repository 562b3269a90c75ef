/*
 * Declares a store with static members only, so no instance is needed to reach it. Replies enter
 * through the Make methods, which replace the lists of their kind, and screens read them through
 * getters that return references to shared pointers. The setters replace a single list or number
 * directly, while the follow lists are public and changed without any method.
 */
#pragma once
// The lobby lists built from the list replies, which the mission, friend, shop and base-camp
// screens read between scenes. One set per process; each list is replaced only by a
// successful refresh of its kind.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/master/OrderedMap.h"
#include "net/lists/FriendUser.h"
#include "net/shop/ShopData.h"

namespace Ostrel::Network::Models {
// Forward declarations are enough for the shared pointers here; code that reads the members of an
// entry has to include its model header.
class EntityStoryArea;
class EntityOrderArea;
class EntityOwnerOrderMission;
class ResponseStoryList;
class ResponseOrderList;
class ResponseCoinShopList;
class ResponseExchangeShopList;
}  // namespace Ostrel::Network::Models

namespace Ostrel::Network::Lists {

class GameData {
 public:
  // Keyed by area_id and kept in order of first insertion. The entries are shared with the reply
  // model rather than copied.
  template <class T>
  using AreaMap = Master::OrderedMap<std::int32_t, std::shared_ptr<T>>;
  using StoryAreaMap = AreaMap<Models::EntityStoryArea>;
  using OrderAreaMap = AreaMap<Models::EntityOrderArea>;
  // Difficulty (1 Normal, 2 Hard, 3 Expert) to the story areas of that difficulty.
  using StoryAreaLists = Master::OrderedMap<std::int32_t, std::shared_ptr<StoryAreaMap>>;
  using ShopMap = Master::OrderedMap<std::int32_t, std::shared_ptr<OutGame::ShopData>>;
  using FollowedMap = Master::OrderedMap<std::string, std::shared_ptr<Models::Wrappers::FriendUser>>;
  using FollowerList = std::vector<std::shared_ptr<Models::Wrappers::FriendUser>>;

  static constexpr const char* kGemShopName = "Zelジェム購入";

  // Null until the first list of their kind.
  static const std::shared_ptr<StoryAreaLists>& storyAreaLists();
  // Takes over the pointer as given; passing null returns the list to its state before the first
  // reply.
  static void SetStoryAreaLists(std::shared_ptr<StoryAreaLists> value);
  static const std::shared_ptr<StoryAreaMap>& eventAreaList();
  static void SetEventAreaList(std::shared_ptr<StoryAreaMap> value);
  static const std::shared_ptr<OrderAreaMap>& ordinaryOrderAreaList();
  static void SetOrdinaryOrderAreaList(std::shared_ptr<OrderAreaMap> value);
  static const std::shared_ptr<OrderAreaMap>& limitedOrderAreaList();
  static void SetLimitedOrderAreaList(std::shared_ptr<OrderAreaMap> value);
  // A flat list in reply order, not grouped by area. Entries are taken over unfiltered, so check
  // each pointer before use.
  static const std::shared_ptr<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>>& ClosedOwnerMissionList();
  static void SetClosedOwnerMissionList(std::shared_ptr<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>> value);
  static const std::shared_ptr<ShopMap>& coinShopList();
  static void SetCoinShopList(std::shared_ptr<ShopMap> value);
  static const std::shared_ptr<ShopMap>& exChangeShopList();
  static void SetExChangeShopList(std::shared_ptr<ShopMap> value);

  // The follow lists; empty at start.
  static FollowedMap followedList;
  // A plain vector with no key, so finding one user means a scan, unlike followedList, which is
  // looked up by user id.
  static FollowerList followerList;

  static std::int32_t SpRecoveryGemCost();
  static void SetSpRecoveryGemCost(std::int32_t value);
  static std::int32_t GemUsage();
  // Sets the usage alone; the overload with four arguments also sets the limit and both coin
  // numbers.
  static void SetGemUsage(std::int32_t value);
  static std::int32_t GemUsageLimit();
  static void SetGemUsageLimit(std::int32_t value);
  static std::int32_t OwnedPayCoin();
  static void SetOwnedPayCoin(std::int32_t value);
  static std::int32_t OwnedPayCoinLimit();
  static void SetOwnedPayCoinLimit(std::int32_t value);

  // Looks only at the keys of followedList, so it answers false while that list is empty.
  static bool IsFollowed(const std::string& userID);
  // Refreshes storyAreaLists and eventAreaList together, so the two come from the same reply.
  static void MakeStoryMissionList(const Models::ResponseStoryList& reply);
  static void MakeOrderList(const Models::ResponseOrderList& reply);
  static void ClearCoinshopList();
  static void MakeCoinShopList(const Models::ResponseCoinShopList& reply);
  static void AddCoinShopList(std::int32_t id, std::shared_ptr<OutGame::ShopData> shopData);
  static void MakeExchangeShopList(const Models::ResponseExchangeShopList& reply);
  // Stores the four numbers of one report together. With 30, no limit, 100 and 500 the usage limit
  // becomes 0 and the other three are kept as given.
  static void SetGemUsage(std::int32_t usage_now, std::optional<std::int32_t> usage_limit, std::int32_t owned_now,
                          std::int32_t owned_limit);
};

}  // namespace Ostrel::Network::Lists
