#pragma once
// A battle controller: builds the battle description (with the server or from settings),
// starts the battle and reports its result.
#include <cstdint>
#include <functional>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleRewardData.h"

namespace Battle {

class INetworkBattleController {
 public:
  using OnCreated = std::function<void(const BattleInfo&)>;
  using OnStarted = std::function<void()>;
  using OnFinished = std::function<void(const BattleRewardData&)>;
  using OnError = std::function<void(const std::string&)>;

  virtual ~INetworkBattleController() = default;
  virtual void CreateBattle(int64_t missionId, OnCreated onSuccess, OnError onError) = 0;
  virtual void StartBattle(OnStarted onSuccess, OnError onError) = 0;
  virtual void FinishBattle(OnFinished onSuccess, OnError onError) = 0;
  virtual void Destroy() = 0;
};

}  // namespace Battle
