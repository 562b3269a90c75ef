#include "battle/presentation/ActorMotionServices.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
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
  if (ActorExtension::sqrMagnitudeXZ(point - t->LocalPosition()) == 0.0F) return;
  t->SetLocalRotation(ActorExtension::CalcLookAtRotationXZ(t->LocalPosition(), point));
}

void ActorMotionServices::SetPusherBaseRotation(Actor& actor, const engine::Quaternion& rotation) {
  engine::SceneObject* o = actor.GetSceneObject();
  auto* pusher = o->GetComponent<Pusher::TransformPusher>();
  if (!pusher) pusher = o->AddComponent<Pusher::TransformPusher>();
  pusher->SetBaseRotation(rotation);
}

}  // namespace Battle::Presentation
