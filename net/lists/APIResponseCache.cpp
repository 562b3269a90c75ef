/*
 * Keeps a queue of list kinds and works through it with one network call after another, storing
 * the results in GameData. Request fills the queue, CallApis runs over a copy of it, and RunKind
 * hands each entry to the routine for its kind. That routine removes its kind from the queue once
 * it is done, so what is still queued shows what still has to be loaded. The nowRefreshing_ flag
 * makes runs wait for each other, and a stop callback lets a failed call end the run early.
 */
#include "net/lists/APIResponseCache.h"

#include <algorithm>
#include <memory>

#include "app/ServiceSlot.h"
#include "net/gameserver/api/CoinShops.h"
#include "net/gameserver/api/ExchangeShops.h"
#include "net/gameserver/api/Friends.h"
#include "net/gameserver/api/Orders.h"
#include "net/gameserver/api/Shops.h"
#include "net/gameserver/api/Stories.h"
#include "net/gameserver/api/Users.h"
#include "net/lists/FriendUser.h"
#include "net/lists/GameData.h"
#include "net/lists/IShopPictures.h"

namespace Ostrel::Network::Lists {
namespace {

// Accepts 0 to 6. The marker _Length, which is 7, and negative values cast to the enum are
// rejected.
bool IsKind(ApiKind kind) {
  const auto value = static_cast<std::int32_t>(kind);
  return value >= 0 && value < static_cast<std::int32_t>(ApiKind::_Length);
}

}  // namespace

// A missing component also gives false, so false does not prove that something is queued. The
// existence check comes first so that Instance is not used without a component.
bool APIResponseCache::isRequestQueueEmpty() { return IsExist() && Instance()->_requests.empty(); }

// One match is enough, and an empty list of kinds gives false.
bool APIResponseCache::isRequestQueued(const std::vector<ApiKind>& kinds) const {
  return std::any_of(_requests.begin(), _requests.end(), [&](const Entry& entry) {
    return std::find(kinds.begin(), kinds.end(), entry.kind) != kinds.end();
  });
}

void APIResponseCache::Request(ApiKind kind, StopCallback stopCallApisRoutine) {
  if (!IsKind(kind)) return;
  // Each kind is queued at most once. The stop callback of a repeated request is dropped and the
  // first one stays in force.
  if (isRequestQueued({kind})) return;
  _requests.push_back({kind, std::move(stopCallApisRoutine)});
}

void APIResponseCache::RefreshAll(DoneCallback callback) {
  // The flag is shared because the run goes on after this method returns. The queued stop
  // callbacks write it and the check given to CallApis reads it after each kind.
  auto stopped = std::make_shared<bool>(false);
  StopCallback stop = [stopped](bool value) { *stopped = value; };
  for (std::int32_t kind = 0; kind < static_cast<std::int32_t>(ApiKind::_Length); ++kind)
    Request(static_cast<ApiKind>(kind), stop);
  StartRoutine(CallApis(std::move(callback), [stopped] { return *stopped; }));
}

void APIResponseCache::Refresh(DoneCallback callback, StopCheck checkStopCallApisRoutine) {
  StartRoutine(CallApis(std::move(callback), std::move(checkStopCallApisRoutine)));
}

engine::Routine APIResponseCache::CallApis(DoneCallback callback, StopCheck checkStopCallApisRoutine) {
  while (nowRefreshing_) co_await engine::WaitForNextFrame{};
  // There is no suspension between leaving the wait above and setting the flag, so of several runs
  // resumed in turn only the first gets through.
  nowRefreshing_ = true;
  // The kind routines erase from _requests, and others may add to it while a call is pending, so
  // the loop needs its own copy. A kind queued during the run waits for the next one.
  const std::vector<Entry> snapshot = _requests;
  for (const Entry& entry : snapshot) {
    co_await RunKind(entry);
    if (checkStopCallApisRoutine && checkStopCallApisRoutine()) break;
  }
  // The callback also runs after an early stop or with an empty queue, so it signals the end of
  // the run and not success. The flag is still set here, so a run started from the callback waits
  // until it is cleared.
  if (callback) callback();
  nowRefreshing_ = false;
}

// Takes the entry by value so the routine's frame holds its own copy across the suspensions.
engine::Routine APIResponseCache::RunKind(Entry entry) {
  switch (entry.kind) {
    case ApiKind::StoryMissionList: co_await StoryMissionList(entry.kind, entry.stop); break;
    case ApiKind::OrderList: co_await OrderList(entry.kind, entry.stop); break;
    case ApiKind::FriendList: co_await FriendList(entry.kind, entry.stop); break;
    case ApiKind::CoinShopList: co_await CoinShopList(entry.kind, entry.stop); break;
    case ApiKind::ExchangeShopList: co_await ExchangeShopList(entry.kind, entry.stop); break;
    case ApiKind::BadgeList: co_await BadgeList(entry.kind, entry.stop); break;
    case ApiKind::GemShopUsage: co_await GemShopUseage(entry.kind, entry.stop); break;
    default: break;
  }
}

engine::Routine APIResponseCache::CoinShopRefresh(DoneCallback callback) {
  return SingleKindRefresh(ApiKind::CoinShopList, std::move(callback));
}
engine::Routine APIResponseCache::ExchangeShopRefresh(DoneCallback callback) {
  return SingleKindRefresh(ApiKind::ExchangeShopList, std::move(callback));
}
engine::Routine APIResponseCache::ShopListUsageRefresh(DoneCallback callback) {
  return SingleKindRefresh(ApiKind::GemShopUsage, std::move(callback));
}

// Waits for a running refresh to end, queues the kind and starts a run of its own. That run covers
// the whole queue, so kinds queued earlier are refreshed too. The weak pointer is tested before
// each use of a member after a wait, because the component may have been destroyed in between.
engine::Routine APIResponseCache::SingleKindRefresh(ApiKind kind, DoneCallback callback) {
  // The caller hosts this routine; the component may go (a return to the title) meanwhile.
  const std::weak_ptr<int> life = life_;
  while (!life.expired() && nowRefreshing_) co_await engine::WaitForNextFrame{};
  if (life.expired()) co_return;
  Request(kind, nullptr);
  // Shared with the run's callback, so the flag stays valid whichever of the two routines ends
  // first. If the component goes before the callback has run, the wait below ends through life
  // instead.
  auto finished = std::make_shared<bool>(false);
  StartRoutine(CallApis(
      [finished, callback] {
        *finished = true;
        if (callback) callback();
      },
      nullptr));
  while (!*finished && !life.expired()) co_await engine::WaitForNextFrame{};
}

// Erases by kind and not by position, since the queue may have changed while the call was pending.
void APIResponseCache::Remove(ApiKind kind) {
  std::erase_if(_requests, [kind](const Entry& entry) { return entry.kind == kind; });
}

// An entry queued without a stop callback, as SingleKindRefresh does, lets the run continue with
// the next kind after a failure.
void APIResponseCache::Stop(const StopCallback& stop) {
  if (stop) stop(true);
}

// A failed call leaves its kind queued, so the next run calls it again.

engine::Routine APIResponseCache::StoryMissionList(ApiKind kind, StopCallback stop) {
  Api::Stories::List::SetCaching(true);
  Api::Stories::List call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  // A completed call whose reply carries an error code or no message leaves the stored list as it
  // was, but the kind still leaves the queue. The order, friend, gem usage and exchange shop
  // routines do the same.
  if (reply && reply->error_code == 0 && reply->message) GameData::MakeStoryMissionList(*reply->message);
  Remove(kind);
}

engine::Routine APIResponseCache::OrderList(ApiKind kind, StopCallback stop) {
  Api::Orders::List::SetCaching(true);
  Api::Orders::List call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  if (reply && reply->error_code == 0 && reply->message) GameData::MakeOrderList(*reply->message);
  Remove(kind);
}

engine::Routine APIResponseCache::FriendList(ApiKind kind, StopCallback stop) {
  Api::Friends::List::SetCaching(true);
  Api::Friends::List call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  if (reply && reply->error_code == 0 && reply->message) {
    // Both lists are built locally and moved into GameData together, with no suspension in
    // between, so no other routine sees one new and one old list. A list absent from the reply
    // becomes empty.
    GameData::FollowedMap followed;
    if (reply->message->followed_list) {
      for (const auto& entry : *reply->message->followed_list) {
        if (!entry) continue;
        auto view = Models::Wrappers::FriendUser::From(entry);
        // If a user id occurs twice, the later record replaces the earlier view.
        followed.GetOrAdd(view->userID()) = view;
      }
    }
    GameData::FollowerList followers;
    if (reply->message->follow_logs) {
      for (const auto& entry : *reply->message->follow_logs)
        if (entry) followers.push_back(Models::Wrappers::FriendUser::From(entry));
    }
    GameData::followedList = std::move(followed);
    GameData::followerList = std::move(followers);
  }
  Remove(kind);
}

// Fills the coin shops from two calls: the first brings the shops themselves, the second the items
// of the paid-currency shop, which is added under id 0. The kind leaves the queue only after both.
engine::Routine APIResponseCache::CoinShopList(ApiKind kind, StopCallback stop) {
  {
    // The inner scope destroys the first call and its reply before the second call is made.
    Api::CoinShops::List::SetCaching(true);
    Api::CoinShops::List call;
    co_await call;
    if (!call.IsSuccess()) {
      Stop(stop);
      co_return;
    }
    const auto& reply = call.GetResponseData();
    // Nothing has been cleared at this point, so an unusable reply keeps the old shops and leaves
    // the kind queued.
    if (!reply || reply->error_code != 0 || !reply->message) co_return;
    GameData::ClearCoinshopList();
    // The items of all shops are gathered into one list so that the icons are updated in a single
    // request. Without a registered picture service this step is skipped.
    std::vector<std::shared_ptr<Models::EntityCoinShopItemObject>> items;
    if (reply->message->shops) {
      for (const auto& shop : *reply->message->shops)
        if (shop && shop->items) items.insert(items.end(), shop->items->begin(), shop->items->end());
    }
    if (auto* pictures = app::ServiceSlot<IShopPictures>::Get()) pictures->UpdateCoinShopIcons(items);
    GameData::MakeCoinShopList(*reply->message);
  }
  Api::Shops::List::SetCaching(true);
  Api::Shops::List call;
  co_await call;
  // The shops from the first call are already stored here. Since the kind stays queued, the next
  // run repeats both calls.
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  // Stays empty when the reply has no items, and the shop is then added without any.
  std::vector<std::shared_ptr<Models::EntityShopItem>> items;
  if (reply && reply->message && reply->message->items) items = *reply->message->items;
  if (auto* pictures = app::ServiceSlot<IShopPictures>::Get()) pictures->UpdateShopIcons(items);
  // The paid-currency shop has no shop type of its own in the coin-shop set: 1 on the wire.
  GameData::AddCoinShopList(0, std::make_shared<OutGame::ShopData>(0, GameData::kGemShopName,
                                                                  static_cast<OutGame::ShopType>(1), items));
  Remove(kind);
}

// Makes the same list call as the second half of CoinShopList but takes only the usage and
// owned-coin figures with their limits.
engine::Routine APIResponseCache::GemShopUseage(ApiKind kind, StopCallback stop) {
  Api::Shops::List::SetCaching(true);
  Api::Shops::List call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  if (reply && reply->error_code == 0 && reply->message) {
    const auto& m = *reply->message;
    GameData::SetGemUsage(m.shop_usage, m.shop_usage_limit, m.owned_pay_coin, m.owned_pay_coin_limit);
  }
  Remove(kind);
}

engine::Routine APIResponseCache::ExchangeShopList(ApiKind kind, StopCallback stop) {
  Api::ExchangeShops::List::SetCaching(true);
  Api::ExchangeShops::List call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  const auto& reply = call.GetResponseData();
  if (reply && reply->error_code == 0 && reply->message) GameData::MakeExchangeShopList(*reply->message);
  // The kind stays queued for one more frame after the list is built, so screens that wait on
  // isRequestQueued go on no earlier than the next frame.
  co_await engine::WaitForNextFrame{};
  Remove(kind);
}

engine::Routine APIResponseCache::BadgeList(ApiKind kind, StopCallback stop) {
  // The badge filter installs the badges; nothing to apply here.
  Api::Users::BadgeList::SetCaching(true);
  Api::Users::BadgeList call;
  co_await call;
  if (!call.IsSuccess()) {
    Stop(stop);
    co_return;
  }
  co_await engine::WaitForNextFrame{};
  Remove(kind);
}

}  // namespace Ostrel::Network::Lists
