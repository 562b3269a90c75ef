/*
 * Takes the battle down and chooses where the player goes next. OnStateEnter frees the shared data
 * and resources, resets the speed, then branches on battle mode and result. A first win chains two
 * scenarios through callbacks before the result screen opens.
 */
#include "battle/flow/BattleStateQuit.h"

#include <memory>

#include "battle/flow/BattleInfo.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleResultData.h"
#include "battle/flow/BattleRewardData.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/SharedObject.h"
#include "battle/turn/TurnManager.h"
#include "engine/TypeRegistry.h"
#include "net/models/BattleResultType.h"

namespace Battle {

using Ostrel::Network::Models::BattleResultType;

void BattleStateQuit::OnStateEnter() {
  // Copied first, because BattleResultData is released below and the branch at the end still needs
  // the result.
  const BattleResultType r = BattleManager::Result()->result;
  SharedObject::Release<BattleInfo>();
  SharedObject::Release<BattleResultData>();
  IBattleFlowServices* services = IBattleFlowServices::Get();
  // After a win or a failed mission this repeats the end state's call; when start-up fails, this
  // is the call that gives the bundles back.
  if (BattleManager* manager = BattleManager::Instance()) manager->ReleaseDuringBattleBundles();
  if (TurnManager* turns = TurnManager::Instance()) turns->RemoveSkillServices();
  if (IBattleResourceLoader* loader = IBattleResourceLoader::Get())
    loader->LeaveBattle();
  else if (services)
    services->UnloadAll();
  BattleTime::SetBattleSpeed(1.0f);
  if (!services) return;
  // Only Basic goes on to look at the result; the other modes leave here whether the battle was
  // won or lost.
  switch (IBattleManager::battleMode()) {
    case BattleMode::DebugMaster: services->ChangeScene(kMasterSetUpScene); return;
    case BattleMode::DebugLocal: services->ChangeScene(kTitleScene); return;
    case BattleMode::Tutorial: OpenResult(); return;
    case BattleMode::Basic: break;
  }
  if (r == BattleResultType::Win) {
    if (services->IsMissionClearedBefore()) {
      OpenResult();
      return;
    }
    auto reward = SharedObject::Get<BattleRewardData>();
    const int32_t missionId = reward ? reward->missionID : 0;
    services->PlayScenario(IBattleFlowServices::Scenario::MissionAfter, missionId, true,
                           [](bool played) { NewCharacterScenario(played); });
  } else if (r == BattleResultType::Lose) {
    services->LoadMissionScene();
  }
}

void BattleStateQuit::NewCharacterScenario(bool isPlay) {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  auto reward = SharedObject::Get<BattleRewardData>();
  // Without a first reward the scenario is asked for with -1.
  const int32_t optionId = reward && reward->IsExistFirstReward() ? reward->missionID : -1;
  services->PlayScenario(IBattleFlowServices::Scenario::AddCharacter, optionId, false, [isPlay](bool played) {
    // Either scenario counts: if the first played and this one did not, the flag is still true.
    // The reward is fetched again because this callback runs later.
    if (auto reward = SharedObject::Get<BattleRewardData>()) reward->isScenario = played || isPlay;
    OpenResult();
  });
}

void BattleStateQuit::OpenResult() {
  if (IBattleFlowServices* services = IBattleFlowServices::Get()) services->OpenResult();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateQuit> quitType;
}  // namespace
