/*
 * A tap on the button opens the start confirmation, and deciding there runs StartBattle, which
 * starts the turn through BattleUIManager. With no confirmation window found, the tap only plays
 * its sound.
 */
#include "battle/hud/BattleStartButton.h"

#include "app/text/ID2Text.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "engine/SceneObject.h"

namespace Battle::Hud {

using QoTextExtentions::ID2Text;

void BattleStartButton::Initialize() {
  if (turnStart) {
    // Both lambdas hold this Ref and not the raw pointer: the button may be destroyed before a tap
    // or an answer arrives, and the Ref then tests false.
    engine::Ref<BattleStartButton> self(this);
    turnStart->onClick().AddListener([self] {
      if (!self) return;
      PlayBattleSE("SE_BTL_ENTER");
      if (auto* window = WindowManager::GetWindow<BattleStartConfirmWindow>())
        window->Open(ID2Text::ToText("b_battle_start"), [self] {
          if (self) self->StartBattle();
        }, nullptr, nullptr, false);
    });
  }
  if (turnStartText) turnStartText->SetText(ID2Text::ToText("b_battle_start_button"));
}

void BattleStartButton::StartBattle() {
  PlayBattleSE("SE_BTL_BATTLE_START");
  BattleUIManager::StartTurnOnInstance();
  // The skill-charged sound may play once again in the coming turn.
  if (BattleManager* manager = BattleManager::Instance()) manager->SetSkillCTSEAlreadyDone(false);
}

ENGINE_REGISTER_TYPE(BattleStartButton);

}  // namespace Battle::Hud
