#include "battle/flow/BattleStateStart.h"

#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IBattleManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void BattleStateStart::OnStateEnter() {
  SetState(BattleState::Main);
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (!services) return;
  if (!services->IsTutorialDone() && IBattleManager::battleMode() == BattleMode::Tutorial) {
    services->SetConfirmSkipAll(true);
    services->StartTutorialEvents([] {
      // The first tutorial mission keeps deciding confirm windows at once; the second asks again.
      if (BattleUtility::tutorialMissionId() == TutorialMissionID::Second)
        if (IBattleFlowServices* s = IBattleFlowServices::Get()) s->SetConfirmSkipAll(false);
    });
  }
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateStart> startType;
}  // namespace
