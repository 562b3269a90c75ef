/*
 * Carries out turning, pusher and walking requests on an actor through whichever components it
 * has. Turning falls back to the transform, a missing pusher is added on demand, and walking needs
 * an ActorMove.
 */
#include "battle/presentation/ActorMotionServices.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/presentation/ActorMove.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/TransformPusher.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Battle::Presentation {

void ActorMotionServices::LookatImmediate(Actor& actor, const engine::Vector3& point) {
  // The swing part also stops a turn it is tweening.
  if (auto* swing = actor.GetComponent<ActorSwing>()) {
    swing->LookatImmediate(point);
    return;
  }
  engine::Transform* t = actor.GetSceneObject()->GetTransform();
  // A point straight above or below gives no horizontal direction: from (1, 0, 2) to (1, 5, 2) the
  // XZ distance is 0, and the rotation is kept.
  if (ActorExtension::sqrMagnitudeXZ(point - t->LocalPosition()) == 0.0F) return;
  t->SetLocalRotation(ActorExtension::CalcLookAtRotationXZ(t->LocalPosition(), point));
}

void ActorMotionServices::SetPusherBaseRotation(Actor& actor, const engine::Quaternion& rotation) {
  engine::SceneObject* o = actor.GetSceneObject();
  auto* pusher = o->GetComponent<Pusher::TransformPusher>();
  if (!pusher) pusher = o->AddComponent<Pusher::TransformPusher>();
  pusher->SetBaseRotation(rotation);
}

bool ActorMotionServices::CanWalk(Actor& actor) { return actor.GetComponent<ActorMove>() != nullptr; }

void ActorMotionServices::CommonMove(Actor& actor, const engine::Vector3& start, const engine::Vector3& end,
                                     bool easing, std::function<void()> onFinished, float moveTime) {
  auto* move = actor.GetComponent<ActorMove>();
  // Without an ActorMove, onFinished is not called either; CanWalk tells this beforehand.
  if (!move) return;
  ActorMove::TweenCallback finished;
  // Wrapped only when set, because calling an empty std::function throws.
  if (onFinished) finished = [onFinished = std::move(onFinished)](sequencer::FTween*) { onFinished(); };
  move->CommonMove(start, end, easing, std::move(finished), moveTime);
}

}  // namespace Battle::Presentation
