#pragma once
// The work behind the battle controllers: the mission battle with the game server (creation,
// result report, option report, rewards), the tutorial battle from its settings asset, and the
// developer battles (fixed settings, local recipe). One object, dispatching on the controller.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/flow/BattleRewardData.h"
#include "battle/flow/IBattleControllerBackend.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/gameserver/api/Actions.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/ResponseBattleCreate.h"

namespace Battle {
class SingleBattleController;
class TutorialBattleController;
class MasterBattleController;
class LocalBattleController;
}  // namespace Battle

namespace OutGame::Mission {

// What the backend needs of the layers above it; start-up fills it.
struct BattleControllerHost {
  // Keeps the rewards for the result screens (the game manager).
  std::function<void(std::shared_ptr<Battle::BattleRewardData>)> handOverRewards;
  // The mission scene shows the order missions. Unset: the battle was an order mission.
  std::function<bool()> isOrderMode;
  // Loads the tutorial's pointing marker before a tutorial battle.
  std::function<void()> preloadTutorialMarker;
};

class BattleControllerBackend final : public Battle::IBattleControllerBackend {
 public:
  static constexpr const char* kSingleTypeName = "Battle.Network.SingleBattleController";
  static constexpr const char* kTutorialTypeName = "Battle.Network.TutorialBattleController";
  static constexpr const char* kMasterTypeName = "Battle.Network.MasterBattleController";
  static constexpr const char* kLocalTypeName = "Battle.Network.LocalBattleController";
  static constexpr const char* kFinishApiFailed = "バトルの終了APIに失敗: ";
  static constexpr const char* kRewardFailed = "バトル報酬データの生成に失敗";
  static constexpr const char* kBattleDataFailed = "バトルデータの生成に失敗";
  static constexpr const char* kTutorialBundle = "tutorial";
  static constexpr const char* kTutorialAssetFormat = "tutorial_scenario_{0}";

  // Installs the backend into the service slot and keeps the host.
  static std::shared_ptr<BattleControllerBackend> Install(BattleControllerHost host);
  static BattleControllerHost& host();

  void CreateBattle(Battle::INetworkBattleController& controller, int64_t battleId, OnCreated onSuccess,
                    OnError onError) override;
  void StartBattle(Battle::INetworkBattleController& controller, OnStarted onSuccess, OnError onError) override;
  void FinishBattle(Battle::INetworkBattleController& controller, OnFinished onSuccess, OnError onError) override;

  // --- the pieces, for the controllers and their tests ------------------------------------------
  // 1 for normal speed (index 0), 0 for any other stored index.
  static int32_t BattleSpeedMode();
  static Ostrel::Network::Api::Actions::Requests::Option CreateOptionRequest(int32_t speedMode);
  // The indexes of the deck's filled character slots, then -1.
  static std::array<int32_t, 3> DeckPositions(const Ostrel::Network::Models::EntityUserDeck& deck);
  // The description of a creation reply for the mission and deck; null without mission row or
  // deck, or when the builder gives none.
  static std::shared_ptr<Battle::BattleInfo> CreateBattleInfo(const Ostrel::Network::Models::ResponseBattleCreate& reply,
                                                              int32_t missionID, int32_t deckNumber);
  // The failure text of a created description, empty when it is fit to play.
  static std::string CheckBattleInfo(const std::string& typeName, const Battle::BattleInfo* info);
  // The text of a failed call as it may be shown: its first line, cut to a length.
  static std::string PresentableError(const std::string& error);
  static std::string TutorialAssetName(int64_t battleId);

 private:
  static engine::Routine CreateRoutine(engine::Ref<engine::Behaviour> host, Battle::INetworkBattleController* controller,
                                       OnCreated onSuccess, OnError onError);
  static engine::Routine StartRoutine(engine::Ref<engine::Behaviour> host, OnStarted onSuccess, OnError onError);
  static engine::Routine FinishRoutine(engine::Ref<engine::Behaviour> host, Battle::INetworkBattleController* controller,
                                       OnFinished onSuccess, OnError onError);

  static engine::Routine CreateSingle(engine::Ref<Battle::SingleBattleController> controller);
  static engine::Routine FinishSingle(engine::Ref<Battle::SingleBattleController> controller);
  static engine::Routine CreateTutorial(engine::Ref<Battle::TutorialBattleController> controller);
  static engine::Routine CreateMaster(engine::Ref<Battle::MasterBattleController> controller);
  static engine::Routine CreateLocal(engine::Ref<Battle::LocalBattleController> controller);
};

}  // namespace OutGame::Mission
