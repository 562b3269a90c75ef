/*
 * Moves the two sides of an action into place in two stages. PreAction keeps the script's header,
 * subscribes to the cut-scene event and hands over to a player or enemy assist; the event then
 * calls RangeMove, which unsubscribes, places one actor by the header's move type, turns both and
 * may lift the target. The static position helpers write local positions and depend on their
 * arguments and the actor manager, not on the reserved header.
 */
#include "battle/presentation/ActionAssistant.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/presentation/ActorMoveUtility.h"
#include "battle/presentation/IActorMotionServices.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "engine/SceneObject.h"
#include "foundation/utility/ServiceSlot.h"

namespace Battle {

ENGINE_REGISTER_TYPE(PlayerActionAssist);
ENGINE_REGISTER_TYPE(EnemyActionAssist);
ENGINE_REGISTER_TYPE(ActionAssistant);

namespace {

// An actor whose assets or recipe are absent gets a default body, so callers need no check of
// their own.
ModelBodyData BodyOf(const Actor& actor) {
  const auto& assets = actor.Assets();
  return assets && assets->recipe ? assets->recipe->bodyData : ModelBodyData{};
}

engine::Transform& TransformOf(Actor& actor) { return *actor.GetSceneObject()->GetTransform(); }

void LookatImmediate(Actor& actor, const engine::Vector3& point) {
  if (auto* services = app::ServiceSlot<IActorMotionServices>::Get()) {
    services->LookatImmediate(actor, point);
    return;
  }
  engine::Transform& t = TransformOf(actor);
  // A point directly above, below or at the actor gives no horizontal direction to turn to, so the
  // rotation is kept.
  if (ActorExtension::sqrMagnitudeXZ(point - t.LocalPosition()) == 0.0F) return;
  t.SetLocalRotation(ActorExtension::CalcLookAtRotationXZ(t.LocalPosition(), point));
}

}  // namespace

void PlayerActionAssist::PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) {
  _playInfo = &playInfo;
  _actionHeader = dynamic_cast<ActionHeader*>(playInfo.script.Get());
  // Cleared before the callback runs, so a callback that sets play at once is not overruled. The
  // callback receives null when the script is not an ActionHeader.
  playInfo.play = false;
  if (onFinishPreAction) onFinishPreAction(_actionHeader.Get());
}

// Unlike the player's version this leaves play as it was, so the script is not held back here.
void EnemyActionAssist::PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) {
  _playInfo = &playInfo;
  _actionHeader = dynamic_cast<ActionHeader*>(playInfo.script.Get());
  if (onFinishPreAction) onFinishPreAction(_actionHeader.Get());
}

IActionAssist* ActionAssistant::actionAssist() {
  // The side is read once, at first use, and the component is kept from then on. Without an actor
  // the player's assist is chosen.
  if (!actionAssist_) {
    engine::SceneObject* object = GetSceneObject();
    Actor* self = actor();
    if (self && self->IsEnemy())
      actionAssist_ = object->AddComponent<EnemyActionAssist>();
    else
      actionAssist_ = object->AddComponent<PlayerActionAssist>();
  }
  return actionAssist_;
}

void ActionAssistant::PreAction(PlayScriptInfo& playInfo, PreActionCallback onFinishPreAction) {
  // A script of another type leaves this null, and RangeMove then returns without moving anyone.
  _reserveRangeMoveHeader = dynamic_cast<ActionHeader*>(playInfo.script.Get());
  // One pending move per actor: a second pre-action before the cut scene replaces the first,
  // so the move and the lift apply once.
  Unlisten();
  if (IActorPresentation* presentation = IActorPresentation::Get()) {
    // The event can outlive this component, so the listener holds a reference and tests it before
    // the call.
    engine::Ref<ActionAssistant> self(this);
    listener_ = presentation->onPlayCutScene().Add([self] {
      if (self) self->RangeMove();
    });
  }
  // Runs after the subscription, so a cut scene started from within the callback already triggers
  // the move.
  actionAssist()->PreAction(playInfo, std::move(onFinishPreAction));
}

void ActionAssistant::Unlisten() {
  // Zero means no subscription. The token is cleared below even when the presentation is gone.
  if (!listener_) return;
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->onPlayCutScene().Remove(listener_);
  listener_ = 0;
}

void ActionAssistant::OnDestroy() {
  Unlisten();
  ActorBehaviour::OnDestroy();
}

void ActionAssistant::RangeMove() {
  // Makes the move a single shot: later cut scenes do not repeat it.
  Unlisten();
  Actor* self = actor();
  const ActionHeader* header = _reserveRangeMoveHeader.Get();
  if (!self || !header) return;
  Actor* target = self->Target();
  // Without a target the header's type is overridden by ToCenter, which is why the ToTarget and
  // ToMe cases may dereference target unchecked.
  const RangeMoveType type = target ? header->_rangeMoveType : RangeMoveType::ToCenter;
  // The depth counts only when a character acts on an enemy: a start range of 3 and a depth of 1
  // pass 2 on to SetRangePosition.
  const float depth = target && self->IsCharacter() && target->IsEnemy() ? BodyOf(*target).depth : 0.0F;
  switch (type) {
    case RangeMoveType::ToTarget: SetRangePosition(*self, *target, header->_startRange - depth); break;
    // The roles are swapped: the target is brought to the acting actor, which stays where it is.
    case RangeMoveType::ToMe: SetRangePosition(*target, *self, header->_startRange - depth); break;
    case RangeMoveType::ToCenter: {
      SetCenterPosition(*self, header->_startRange);
      // Read after SetCenterPosition, because a character looks one unit along +z from its new
      // place. An enemy looks at the origin.
      const engine::Vector3 point =
          self->IsEnemy() ? engine::Vector3{} : TransformOf(*self).Position() + engine::Vector3(0, 0, 1);
      LookatImmediate(*self, point);
      break;
    }
    case RangeMoveType::NoMove: break;
    case RangeMoveType::MoveReset: TransformOf(*self).SetLocalPosition(self->firstPosition); break;
  }
  if (type != RangeMoveType::ToCenter && target) LookatImmediate(*self, TransformOf(*target).LocalPosition());
  if (header->_flyOffset && target && self->IsCharacter() && target->IsEnemy()) {
    ActorStatus* status = target->status();
    // A target that is down, frozen or kept from acting by an ailment stays at its height.
    const bool lifts = status && status->hp() >= 1 && !target->IsFreeze() &&
                       status->GetActionImpossibilityStatus() == StatusAilments::None;
    if (lifts) {
      engine::Transform& t = TransformOf(*target);
      t.SetLocalPosition(t.LocalPosition() + engine::Vector3(0, BodyOf(*target).flyOffset, 0));
    }
  }
  // Taken once the actor has its final rotation; any earlier it would record the direction from
  // before the turn.
  if (auto* services = app::ServiceSlot<IActorMotionServices>::Get())
    services->SetPusherBaseRotation(*self, TransformOf(*self).LocalRotation());
  if (target) LookatImmediate(*target, TransformOf(*self).LocalPosition());
}

void ActionAssistant::SetRangePosition(Actor& actor, Actor& target, float range) {
  const float calculated = ActorMoveUtility::CalcActorRange(actor, target, range);
  TransformOf(actor).SetLocalPosition(
      RangePosition(TransformOf(actor).LocalPosition(), TransformOf(target).LocalPosition(), calculated));
}

// Averages the opponents' first positions, so their later moves do not shift the result. With
// opponents at (-1, 0, 4) and (1, 0, 4) the centre is (0, 0, 4), the look towards the origin
// points along -z, and a range of 2 puts the actor at (0, 0, -2).
void ActionAssistant::SetCenterPosition(Actor& actor, float range) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  engine::Vector3 sum;
  int count = 0;
  for (Actor* opponent : manager->GetOpponents(actor)) {
    sum = sum + opponent->firstPosition;
    ++count;
  }
  // Without opponents there is no side to stand away from: the actor stays.
  if (count == 0) return;
  const engine::Vector3 centre = sum * (1.0F / static_cast<float>(count));
  const engine::Quaternion look = ActorExtension::CalcLookAtRotationXZ(centre, engine::Vector3{});
  TransformOf(actor).SetLocalPosition(look * engine::Vector3::forward * range);
}

engine::Vector3 ActionAssistant::RangePosition(const engine::Vector3& basePosition, const engine::Vector3& targetPosition,
                                               float calculatedRange) {
  // The look goes from the target back to the base. Base (0, 0, 0), target (0, 0, 10) and range 3
  // give (0, 0, 7).
  const engine::Quaternion look = ActorExtension::CalcLookAtRotationXZ(targetPosition, basePosition);
  return targetPosition + look * engine::Vector3::forward * calculatedRange;
}

}  // namespace Battle
