/*
 * Start either switches the blink off in the first tutorial battle and listens to nothing, or
 * subscribes to the start and end of the BattleUIManager's panel animation. Those two events then
 * drive AnimationStop and AnimationPlay. The tokens from Start are kept so that OnDestroy can take
 * the same listeners off again.
 */
#include "battle/hud/InteractableAnimationController.h"

#include "battle/flow/BattleUtility.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IBattleManager.h"
#include "battle/hud/BattleUIManager.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace Battle::Hud {

bool InteractableAnimationController::IsFirstTutorialBattle() {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  // Without flow services the tutorial counts as done, so the button blinks as usual.
  const bool tutorialDone = !services || services->IsTutorialDone();
  return !tutorialDone && IBattleManager::battleMode() == BattleMode::Tutorial &&
         BattleUtility::tutorialMissionId() == TutorialMissionID::First;
}

void InteractableAnimationController::Start() {
  if (IsFirstTutorialBattle()) {
    // White with alpha 0 hides the image of this type; an AlphaBlink image keeps its colour.
    if (animationType == AnimationType::Addtive)
      if (auto* image = GetSceneObject()->GetComponent<engine::Image>()) image->SetColor({1, 1, 1, 0});
    SetEnabled(false);
    if (engine::Animator* animator = cachedAnimator()) animator->SetEnabled(false);
    return;
  }
  BattleUIManager* manager = BattleUIManager::Instance();
  if (!manager) return;
  engine::Ref<InteractableAnimationController> self(this);
  startToken_ = manager->panelAnimationStarted().Add([self] {
    if (self) self->AnimationStop();
  });
  endToken_ = manager->panelAnimationEnded().Add([self] {
    if (self) self->AnimationPlay();
  });
}

void InteractableAnimationController::AnimationStop() {
  if (engine::Animator* animator = cachedAnimator()) animator->StopPlayback();
}

void InteractableAnimationController::AnimationPlay() {
  engine::SceneObject* object = GetSceneObject();
  // The panels' end event also reaches buttons that are hidden, either themselves or through a
  // parent, and those must not start the state.
  if (!object->ActiveSelf() || !object->ActiveInHierarchy()) return;
  if (engine::Animator* animator = cachedAnimator()) animator->Play(kBlinkState);
}

void InteractableAnimationController::OnDestroy() {
  if (BattleUIManager* manager = BattleUIManager::Instance()) {
    if (startToken_) manager->panelAnimationStarted().Remove(*startToken_);
    if (endToken_) manager->panelAnimationEnded().Remove(*endToken_);
  }
  startToken_.reset();
  endToken_.reset();
}

ENGINE_REGISTER_TYPE(InteractableAnimationController);

}  // namespace Battle::Hud
