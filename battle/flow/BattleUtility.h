#pragma once
// The battle's front door: the screens that start a battle call it before the battle scene
// loads, and the battle calls it to report the result. The controller and the ids are static
// and survive scene changes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleRewardData.h"
#include "battle/flow/IGameManager.h"
#include "battle/flow/INetworkBattleController.h"
#include "battle/flow/MasterBattleSettings.h"
#include "net/models/EntityUserBuddy.h"

namespace Battle {

enum class TutorialMissionID : int32_t { First = 0, Second = 1 };

class BattleUtility {
 public:
  using OnCreated = std::function<void(const BattleInfo&)>;
  using OnStarted = std::function<void()>;
  using OnFinished = std::function<void(const BattleRewardData&)>;
  using OnError = std::function<void(const std::string&)>;

  static constexpr const char* kLoadFailed = "バトルの読み込みに失敗しました";
  static constexpr const char* kStartFailed = "バトルの開始に失敗しました";
  static constexpr const char* kFinishFailed = "バトルの終了に失敗しました";
  static constexpr const char* kRetryFailed = "バトルの再実行に失敗しました";

  BattleUtility() = delete;

  static void CreateSingleBattle(const IGameManager::SingleBattleParams& params, OnCreated onSuccess, OnError onError);
  // `initilizedSettings` is accepted and not used.
  static void CreateTutorialBattle(TutorialMissionID tutorialMissionId, OnCreated onSuccess, OnError onError,
                                   MasterBattleSettings* initilizedSettings = nullptr,
                                   std::shared_ptr<Ostrel::Network::Models::EntityUserBuddy> supportBuddy = nullptr);
  // Developer battles: refused with the load failure text outside development builds.
  static void CreateMasterBattle(MasterBattleSettings* settings, OnCreated onSuccess, OnError onError);
  static void CreateLocalBattle(int32_t missionId, OnCreated onSuccess, OnError onError);

  static void StartBattle(OnStarted onSuccess, OnError onError);
  static void FinishBattle(OnFinished onSuccess, OnError onError);
  static void RetryBattle(OnCreated onSuccess, OnError onError);

  // The registered controller; null until the first entry point ran.
  static INetworkBattleController* controller();
  static int32_t missionId();
  static TutorialMissionID tutorialMissionId();

  // For the battle scene's start: the error to show (and leave for the title with) when a
  // release build would run a developer battle, because no entry point chose a mode or the one
  // chosen is a developer mode; none when the battle may run.
  static std::optional<std::string> CheckBattleEntry();
};

}  // namespace Battle
