/*
 * Keeps a marker over the current target of the selected player character. Two links feed it: a
 * subscription to the character selection, which moves the listener from one actor's events to the
 * next, and that actor's target event, which sets the target. Update then projects the target's
 * position onto the interface each frame. Enabling and disabling only shows or hides the marker;
 * both links stay in place until the controller is destroyed.
 */
#include "battle/hud/EnemyCursorController.h"

#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/flow/BattleManager.h"
#include "battle/resources/ActorModel.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

namespace Battle::Hud {

void EnemyCursorController::Initialize() {
  EnemyCursorController* self = Instance();
  if (!self) return;
  self->SetEnabled(false);
  // Drops the subscription of an earlier call, so initializing again does not leave two of them.
  self->selection_.Dispose();
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  self->Follow(actors->SelectedCharacter());
  engine::Ref<EnemyCursorController> ref(self);
  // Delivers the current selection at once, which Follow takes without doubling its listener.
  self->selection_ = actors->observableSelectedCharacter().Subscribe([ref](Actor* actor) {
    if (ref) ref->Follow(actor);
  });
}

bool EnemyCursorController::IsEnabled() {
  EnemyCursorController* cursor = Instance();
  return cursor && cursor->Enabled();
}

void EnemyCursorController::SetEnable(bool enable) {
  if (EnemyCursorController* cursor = Instance()) cursor->SetEnabled(enable);
  // The cursor counts as on by its flag alone, which an inactive object takes without an OnEnable.
  if (enable) StatusAilmentAction::WakeResting();
}

void EnemyCursorController::Follow(Actor* actor) {
  // Must come before the assignment, since Unfollow finds the old listener through
  // selectedPlayableActor_. It also makes following the same actor twice harmless.
  Unfollow();
  selectedPlayableActor_ = actor;
  if (ActorEvents* events = actor ? actor->events() : nullptr)
    events->onChangeTarget().Add(this, &EnemyCursorController::UpdateTarget);
}

void EnemyCursorController::Unfollow() {
  if (Actor* previous = selectedPlayableActor_.Get())
    if (ActorEvents* events = previous->events()) events->onChangeTarget().Remove(this, &EnemyCursorController::UpdateTarget);
}

void EnemyCursorController::UpdateTarget(Actor* actor) {
  // Also runs while the controller is disabled, so the marker has the latest target when it is
  // shown again.
  target_ = actor;
  UpdateCursorPosition();
}

void EnemyCursorController::UpdateCursorPosition() {
  Actor* followed = target_.Get();
  if (!followed || !cursor) return;
  ActorModel* model = followed->model.get();
  // The head is preferred and the joint root stands in for a model without one. If neither exists,
  // the marker stays where it was.
  engine::Transform* anchor = model ? (model->_head ? model->_head.Get() : model->_jointRoot.Get()) : nullptr;
  BattleManager* battle = BattleManager::Instance();
  engine::Camera* world = battle ? battle->Main3DCamera() : nullptr;
  engine::Camera* canvas = battle ? battle->Main2DCamera() : nullptr;
  if (!anchor || !world || !canvas) return;
  // Goes through viewport coordinates because the two cameras differ: a target at (0.5, 0.5) in
  // the 3D view lands at the middle of the 2D camera's view.
  cursor->SetPosition(canvas->ViewportToWorldPoint(world->WorldToViewportPoint(anchor->Position())));
  // Added after the position is set afresh, so it does not build up: a local y of 100 becomes 168
  // on each update.
  cursor->SetLocalPosition(cursor->LocalPosition() + engine::Vector3(0, CursorOffsetY, 0));
}

void EnemyCursorController::OnEnable() {
  if (cursor) cursor->GetSceneObject()->SetActive(true);
  // The held ailments' loops show during the battle display: resting reactions look again.
  StatusAilmentAction::WakeResting();
}

void EnemyCursorController::OnDisable() {
  if (cursor) cursor->GetSceneObject()->SetActive(false);
}

void EnemyCursorController::OnDestroy() {
  // Ended first, so no selection change can add the listener again after Unfollow. The event was
  // given a raw this pointer, which must not outlive the controller.
  selection_.Dispose();
  Unfollow();
}

ENGINE_REGISTER_TYPE(EnemyCursorController);

}  // namespace Battle::Hud
