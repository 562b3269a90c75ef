/*
 * Turns list replies into ordered maps keyed by area or shop id and keeps them in one process-wide
 * State reached through S(). The Make methods build fresh maps and then swap them in, so a reader
 * that copied an earlier shared pointer keeps the old contents; only the outer story map is
 * cleared and refilled in place. Story and order entries are sorted by their master area rows, so
 * the master data has to be there before those replies are handled. The follow lists live outside
 * State, and the reset hook empties both places together.
 */
#include "net/lists/GameData.h"

#include "app/ServiceSlot.h"
#include "data/master/MasterData.h"
#include "engine/World.h"
#include "net/lists/IShopPictures.h"
#include "net/models/ResponseCoinShopList.h"
#include "net/models/ResponseExchangeShopList.h"
#include "net/models/ResponseOrderList.h"
#include "net/models/ResponseStoryList.h"

namespace Ostrel::Network::Lists {
namespace {

struct State {
  std::shared_ptr<GameData::StoryAreaLists> storyAreaLists;
  std::shared_ptr<GameData::StoryAreaMap> eventAreaList;
  std::shared_ptr<GameData::OrderAreaMap> ordinaryOrderAreaList;
  std::shared_ptr<GameData::OrderAreaMap> limitedOrderAreaList;
  std::shared_ptr<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>> closedOwnerMissions;
  std::shared_ptr<GameData::ShopMap> coinShopList;
  std::shared_ptr<GameData::ShopMap> exChangeShopList;
  // Stays 0 until a coin shop reply carries an extension with a price, or the setter is called.
  std::int32_t spRecoveryGemCost = 0;
  std::int32_t gemUsage = 0;
  std::int32_t gemUsageLimit = 0;
  std::int32_t ownedPayCoin = 0;
  std::int32_t ownedPayCoinLimit = 0;
};

// Declared ahead of its definition because the reset lambda below already calls it.
State& S();

// Assigning a new State drops the list pointers back to null and the numbers to 0. The follow
// lists are static members of GameData, so they need their own clear.
const engine::ResetHookRegistration kReset([] {
  S() = State{};
  GameData::followedList.clear();
  GameData::followerList.clear();
});

// The function-local static is built on the first call, so code that runs during static
// initialization can use it whatever the order of the source files.
State& S() {
  static State state;
  return state;
}

// These three are compared with area_type of the master area. An order entry of another type lands
// in neither order list, while a story entry is still filed by its mode.
constexpr std::int32_t kOrdinaryOrder = 2;
constexpr std::int32_t kEventMission = 3;
constexpr std::int32_t kLimitedOrder = 4;

// Gives null both when the area table is absent and when the lookup yields nothing; callers skip
// such entries.
std::shared_ptr<const Master::mst_areas> MasterArea(std::int32_t areaId) {
  auto areas = Master::MasterData::MissionAreas();
  return areas ? areas->Get(areaId) : nullptr;
}

// Later entries of a repeated key replace earlier ones, keeping the first place.
template <class Map, class V>
void Put(Map& map, std::int32_t key, V value) {
  // Keys 5, 7, 5 leave two entries, 5 then 7, with 5 holding the last value.
  map.GetOrAdd(key) = std::move(value);
}

}  // namespace

GameData::FollowedMap GameData::followedList;
GameData::FollowerList GameData::followerList;

// The getters return a reference to the pointer inside State, so it shows a later replacement.
// Copy the shared pointer to hold on to one list across a refresh.
const std::shared_ptr<GameData::StoryAreaLists>& GameData::storyAreaLists() { return S().storyAreaLists; }
void GameData::SetStoryAreaLists(std::shared_ptr<StoryAreaLists> value) { S().storyAreaLists = std::move(value); }
const std::shared_ptr<GameData::StoryAreaMap>& GameData::eventAreaList() { return S().eventAreaList; }
void GameData::SetEventAreaList(std::shared_ptr<StoryAreaMap> value) { S().eventAreaList = std::move(value); }
const std::shared_ptr<GameData::OrderAreaMap>& GameData::ordinaryOrderAreaList() { return S().ordinaryOrderAreaList; }
void GameData::SetOrdinaryOrderAreaList(std::shared_ptr<OrderAreaMap> value) { S().ordinaryOrderAreaList = std::move(value); }
const std::shared_ptr<GameData::OrderAreaMap>& GameData::limitedOrderAreaList() { return S().limitedOrderAreaList; }
void GameData::SetLimitedOrderAreaList(std::shared_ptr<OrderAreaMap> value) { S().limitedOrderAreaList = std::move(value); }
const std::shared_ptr<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>>& GameData::ClosedOwnerMissionList() {
  return S().closedOwnerMissions;
}
void GameData::SetClosedOwnerMissionList(std::shared_ptr<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>> value) {
  S().closedOwnerMissions = std::move(value);
}
const std::shared_ptr<GameData::ShopMap>& GameData::coinShopList() { return S().coinShopList; }
void GameData::SetCoinShopList(std::shared_ptr<ShopMap> value) { S().coinShopList = std::move(value); }
const std::shared_ptr<GameData::ShopMap>& GameData::exChangeShopList() { return S().exChangeShopList; }
void GameData::SetExChangeShopList(std::shared_ptr<ShopMap> value) { S().exChangeShopList = std::move(value); }

std::int32_t GameData::SpRecoveryGemCost() { return S().spRecoveryGemCost; }
void GameData::SetSpRecoveryGemCost(std::int32_t value) { S().spRecoveryGemCost = value; }
std::int32_t GameData::GemUsage() { return S().gemUsage; }
void GameData::SetGemUsage(std::int32_t value) { S().gemUsage = value; }
std::int32_t GameData::GemUsageLimit() { return S().gemUsageLimit; }
void GameData::SetGemUsageLimit(std::int32_t value) { S().gemUsageLimit = value; }
std::int32_t GameData::OwnedPayCoin() { return S().ownedPayCoin; }
void GameData::SetOwnedPayCoin(std::int32_t value) { S().ownedPayCoin = value; }
std::int32_t GameData::OwnedPayCoinLimit() { return S().ownedPayCoinLimit; }
void GameData::SetOwnedPayCoinLimit(std::int32_t value) { S().ownedPayCoinLimit = value; }

bool GameData::IsFollowed(const std::string& userID) { return followedList.contains(userID); }

// Fills two results from one reply: the areas by difficulty, and the event areas. A reply without
// a list still leaves three empty difficulty maps and an empty event map, not null.
void GameData::MakeStoryMissionList(const Models::ResponseStoryList& reply) {
  // Clearing in place keeps the outer map object, so holders of its pointer see the new
  // difficulties too.
  if (S().storyAreaLists) S().storyAreaLists->clear();
  else S().storyAreaLists = std::make_shared<StoryAreaLists>();
  // An empty vector with static lifetime lets the reference below bind to either choice and stay
  // valid.
  static const std::vector<std::shared_ptr<Models::EntityStoryArea>> kNone;
  const auto& list = reply.list ? *reply.list : kNone;
  for (std::int32_t difficulty = 1; difficulty <= 3; ++difficulty) {
    auto map = std::make_shared<StoryAreaMap>();
    for (const auto& entry : list) {
      if (!entry) continue;
      auto area = MasterArea(entry->area_id);
      // The master row decides the difficulty, not the reply. An area with mode 2 is filed only in
      // the second pass, and one with a mode outside 1 to 3 in none.
      if (area && area->mode == difficulty) Put(*map, entry->area_id, entry);
    }
    // Runs once per difficulty, outside the entry loop, so keys 1, 2 and 3 exist even when no area
    // matched.
    S().storyAreaLists->GetOrAdd(difficulty) = std::move(map);
  }
  auto events = std::make_shared<StoryAreaMap>();
  for (const auto& entry : list) {
    if (!entry) continue;
    auto area = MasterArea(entry->area_id);
    // Tested apart from the mode, so an area with mode 2 and area_type 3 appears under difficulty
    // 2 and among the events.
    if (area && area->area_type == kEventMission) Put(*events, entry->area_id, entry);
  }
  S().eventAreaList = std::move(events);
}

// Splits one reply into ordinary and limited orders by area_type and replaces all three order
// lists, including the closed missions, even when the reply has no list.
void GameData::MakeOrderList(const Models::ResponseOrderList& reply) {
  auto ordinary = std::make_shared<OrderAreaMap>();
  auto limited = std::make_shared<OrderAreaMap>();
  if (reply.list) {
    for (const auto& entry : *reply.list) {
      if (!entry) continue;
      auto area = MasterArea(entry->area_id);
      if (!area) continue;
      if (area->area_type == kOrdinaryOrder) Put(*ordinary, entry->area_id, entry);
      else if (area->area_type == kLimitedOrder) Put(*limited, entry->area_id, entry);
    }
  }
  S().ordinaryOrderAreaList = std::move(ordinary);
  S().limitedOrderAreaList = std::move(limited);
  // A reply without closed missions has none to show.
  auto closed = std::make_shared<std::vector<std::shared_ptr<Models::EntityOwnerOrderMission>>>();
  if (reply.closed_missions) *closed = *reply.closed_missions;
  S().closedOwnerMissions = std::move(closed);
}

// Empties the map in place, so other holders of the same pointer see it empty as well; the
// recovery cost is untouched.
void GameData::ClearCoinshopList() {
  if (S().coinShopList) S().coinShopList->clear();
}

void GameData::MakeCoinShopList(const Models::ResponseCoinShopList& reply) {
  std::vector<std::shared_ptr<Models::EntityCoinShopExtension>> extensions;
  // Copied once up front because every shop built below receives the same extensions, and the
  // recovery cost is read from them at the end.
  if (reply.extensions) extensions = *reply.extensions;
  auto shops = std::make_shared<ShopMap>();
  if (reply.shops) {
    for (const auto& shop : *reply.shops) {
      if (!shop) continue;
      std::vector<std::shared_ptr<Models::EntityCoinShopItemObject>> items;
      if (shop->items) items = *shop->items;
      Put(*shops, shop->id, std::make_shared<OutGame::ShopData>(shop, extensions, items));
    }
  }
  S().coinShopList = std::move(shops);
  // Without extension purchases the cost stays as it was.
  if (!extensions.empty() && extensions.front() && extensions.front()->consume_item)
    S().spRecoveryGemCost = extensions.front()->consume_item->amount;
}

// Changes the current map in place, creating it if there is none. An id already present gets the
// new shop data but keeps its position.
void GameData::AddCoinShopList(std::int32_t id, std::shared_ptr<OutGame::ShopData> shopData) {
  if (!S().coinShopList) S().coinShopList = std::make_shared<ShopMap>();
  Put(*S().coinShopList, id, std::move(shopData));
}

void GameData::MakeExchangeShopList(const Models::ResponseExchangeShopList& reply) {
  auto shops = std::make_shared<ShopMap>();
  if (reply.shops) {
    for (const auto& entry : *reply.shops) {
      if (!entry || !entry->shop) continue;
      std::vector<std::shared_ptr<Models::EntityExchangeShopShelf>> shelves;
      if (entry->shelves) shelves = *entry->shelves;
      Put(*shops, entry->shop->id, std::make_shared<OutGame::ShopData>(entry->shop, shelves, entry->consume_item));
    }
  }
  S().exChangeShopList = std::move(shops);
  // Comes after the new list is stored, so the picture service can already read it. The ids are
  // taken from the map, so a shop repeated in the reply is passed once; an empty list is passed on
  // as well.
  if (IShopPictures* pictures = app::ServiceSlot<IShopPictures>::Get()) {
    std::vector<std::int32_t> ids;
    for (const auto& [id, shop] : *S().exChangeShopList) ids.push_back(id);
    pictures->UpdateExchangeShopTabs(ids);
  }
}

void GameData::SetGemUsage(std::int32_t usage_now, std::optional<std::int32_t> usage_limit, std::int32_t owned_now,
                           std::int32_t owned_limit) {
  S().gemUsage = usage_now;
  // A missing limit is stored as 0, so readers of GemUsageLimit() cannot tell it from a limit of
  // 0.
  S().gemUsageLimit = usage_limit.value_or(0);
  S().ownedPayCoin = owned_now;
  S().ownedPayCoinLimit = owned_limit;
}

}  // namespace Ostrel::Network::Lists
