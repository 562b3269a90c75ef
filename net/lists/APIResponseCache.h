#pragma once
// Refreshes the lobby lists on request, one list call after another. Screens queue the kinds
// they need, start a run, and either pass a done callback or wait while their kinds are
// still queued. One run at a time; a kind whose call failed stays queued for the next run.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "foundation/behaviours/ComponentSingleton.h"
#include "net/lists/ApiKind.h"

namespace Ostrel::Network::Lists {

class APIResponseCache : public foundation::ComponentSingleton<APIResponseCache> {
 public:
  using StopCallback = std::function<void(bool)>;
  using DoneCallback = std::function<void()>;
  using StopCheck = std::function<bool()>;

  // True when the component exists and nothing is queued.
  static bool isRequestQueueEmpty();
  bool isRequestQueued(const std::vector<ApiKind>& kinds) const;
  bool NowRefreshing() const { return nowRefreshing_; }
  void SetNowRefreshing(bool value) { nowRefreshing_ = value; }

  // Queues the kind's refresh; a kind already queued keeps its entry. Other values than the
  // seven kinds are ignored.
  void Request(ApiKind kind, StopCallback stopCallApisRoutine = nullptr);
  // Queues all seven kinds and starts a run that stops at the first failed call.
  void RefreshAll(DoneCallback callback);
  // Starts a run over what is queued.
  void Refresh(DoneCallback callback, StopCheck checkStopCallApisRoutine = nullptr);

  // Routines the caller runs and waits on: each refreshes its kind and ends with that run.
  engine::Routine CoinShopRefresh(DoneCallback callback);
  engine::Routine ExchangeShopRefresh(DoneCallback callback);
  engine::Routine ShopListUsageRefresh(DoneCallback callback);

  // The refresh run.
  engine::Routine CallApis(DoneCallback callback, StopCheck checkStopCallApisRoutine);

  // The kind routines.
  engine::Routine StoryMissionList(ApiKind kind, StopCallback stop);
  engine::Routine OrderList(ApiKind kind, StopCallback stop);
  engine::Routine FriendList(ApiKind kind, StopCallback stop);
  engine::Routine CoinShopList(ApiKind kind, StopCallback stop);
  engine::Routine GemShopUseage(ApiKind kind, StopCallback stop);
  engine::Routine ExchangeShopList(ApiKind kind, StopCallback stop);
  engine::Routine BadgeList(ApiKind kind, StopCallback stop);

 private:
  struct Entry {
    ApiKind kind;
    StopCallback stop;
  };
  engine::Routine RunKind(Entry entry);
  engine::Routine SingleKindRefresh(ApiKind kind, DoneCallback callback);
  void Remove(ApiKind kind);
  static void Stop(const StopCallback& stop);

  std::vector<Entry> _requests;
  bool nowRefreshing_ = false;
  // Lets routines hosted elsewhere see that the component is gone.
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace Ostrel::Network::Lists
