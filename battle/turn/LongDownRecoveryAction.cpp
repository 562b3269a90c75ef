/*
 * Shows a monster getting up and holds the turn until that presentation reports its end. Start
 * blocks idling and hands the presentation a callback; Update polls the flag that the callback
 * sets, then lifts the block and plays the idle motion. With no actor or no presentation, the flag
 * is set at once, so the turn can't hang.
 */
#include "battle/turn/LongDownRecoveryAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/SpecialCharger.h"
#include "battle/turn/ActionText.h"
#include "battle/turn/CutSceneBystanders.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "engine/SceneObject.h"

namespace Battle {

LongDownRecoveryAction::LongDownRecoveryAction(Actor* actor, TurnActionOrder order, int32_t priority)
    : TurnActionOf(actor, order, priority) {
  SetName(ActionText::Text("b_action_down_recovery"));
}

void LongDownRecoveryAction::Start() {
  Actor* self = actor();
  if (!self) {
    *finished_ = true;
    return;
  }
  if (auto* charger = self->GetSceneObject()->GetComponent<SpecialCharger>()) charger->SetEnabled(true);
  self->blockIddle = true;
  if (ActorAnimation* anime = self->anime()) anime->playLock = false;
  // The callback takes its own share of the flag, so it may still fire after this action is gone.
  std::shared_ptr<bool> finished = finished_;
  if (ITurnActionPresentation* presentation = ITurnActionPresentation::Get())
    presentation->DownRecovery(*self, [finished]() { *finished = true; });
  else
    *finished = true;
  CutSceneBystanders::HideAtNextCutScene(self);
}

bool LongDownRecoveryAction::Update() {
  if (!*finished_) return true;
  Actor* self = actor();
  if (!self) return false;
  self->blockIddle = false;
  if (ActorAnimation* anime = self->anime()) anime->Play(MotionState::Idle, false, false, BalancerMode::Normal, 0.0f, 0.0f);
  return false;
}

}  // namespace Battle
