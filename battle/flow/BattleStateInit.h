#pragma once
// Prepares the battle: resources, the map and the party, the buddies and the interface; then
// hands over to Start. A battle that cannot be played shows why and quits.
#include <memory>
#include <string>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleStateBehaviour.h"
#include "engine/Routine.h"

namespace Battle {

class IBattleFlowServices;

class BattleStateInit : public BattleStateBehaviour {
 public:
  static constexpr const char* kNoBattleInfo = "バトル構成情報が未設定";
  static constexpr const char* kNoRounds = "ラウンド構成情報が未設定";

  void OnStateEnter() override;

  // Why the description cannot be played; empty when it can.
  static std::string CheckBattleInfo(const BattleInfo& info);
  static void SetBackButtonEvent();
  // The action-selection cut scene for the tallest living enemy.
  static void SetBattleCamera();
  // The buddy actors and the battle's link supports, paired by position; passive ones act at once.
  static void SetUpLinkSupports(const BattleInfo& info, engine::Transform* parent);

 private:
  static engine::Routine Initialize(engine::Ref<BattleStateInit> self, std::shared_ptr<BattleInfo> info);
  // Shows the message, then quits once it is dismissed.
  void Fail(const std::string& text);
  static bool CanRetire();
  // Through the resource cache's loader while one is installed, else through the flow services.
  static engine::Routine ReleaseBattleStart(IBattleFlowServices& services);
};

}  // namespace Battle
