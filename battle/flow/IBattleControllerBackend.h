#pragma once
// The work behind the battle controllers (server calls, settings assets); installed by the
// missions subsystem. Without one a controller reports its failure text.
#include "battle/flow/INetworkBattleController.h"

namespace Battle {

class IBattleControllerBackend {
 public:
  using OnCreated = INetworkBattleController::OnCreated;
  using OnStarted = INetworkBattleController::OnStarted;
  using OnFinished = INetworkBattleController::OnFinished;
  using OnError = INetworkBattleController::OnError;

  virtual ~IBattleControllerBackend() = default;
  // `controller` carries the kind and the parameters set before the call.
  virtual void CreateBattle(INetworkBattleController& controller, int64_t missionId, OnCreated onSuccess,
                            OnError onError) = 0;
  virtual void StartBattle(INetworkBattleController& controller, OnStarted onSuccess, OnError onError) = 0;
  virtual void FinishBattle(INetworkBattleController& controller, OnFinished onSuccess, OnError onError) = 0;
};

}  // namespace Battle
