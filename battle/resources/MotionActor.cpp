/*
 * Forwards motion playback and time queries to the ActorAnimation on the same object. The
 * component is looked up on each call and not kept, so it may be added or removed at any time.
 * Without it the commands do nothing and the queries return 0, which a caller cannot tell from a
 * motion at its start.
 */
#include "battle/resources/MotionActor.h"

#include "battle/actors/ActorAnimation.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MotionActor);

AbsorbMotionOffset* MotionActor::absorbMotionOffset() const { return GetSceneObject()->GetComponent<AbsorbMotionOffset>(); }
ActorAnimation* MotionActor::actorAnimation() const { return GetSceneObject()->GetComponent<ActorAnimation>(); }

// The animation takes absorbOffset before the time, the reverse of the order here. Since bool and
// float convert to each other silently, swapping the two would still compile.
void MotionActor::Play(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, float normalizedTime,
                       bool absorbOffset) {
  if (ActorAnimation* animation = actorAnimation())
    animation->Play(charaMotion, weaponMotion, absorbOffset, WeaponForm::Short, normalizedTime,
                    ActorAnimation::TRANSITION_DURATION_UNSET, BalancerMode::Normal);
}

void MotionActor::MotionJump(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion,
                             float normalizedTime, bool absorbOffset) {
  // Unlike Play, this passes no transition duration or balancer mode, so CrossFade's own defaults
  // apply.
  if (ActorAnimation* animation = actorAnimation())
    animation->CrossFade(charaMotion, weaponMotion, absorbOffset, WeaponForm::Short, normalizedTime);
}

void MotionActor::Pause() {
  if (ActorAnimation* animation = actorAnimation()) animation->Pause();
}

void MotionActor::Resume() {
  if (ActorAnimation* animation = actorAnimation()) animation->Resume();
}

float MotionActor::originalNormalizedTime() const {
  const ActorAnimation* animation = actorAnimation();
  return animation ? animation->originalNormalizedTime() : 0.0f;
}

float MotionActor::normalizedTime() const {
  const ActorAnimation* animation = actorAnimation();
  return animation ? animation->normalizedTime() : 0.0f;
}

float MotionActor::originalDeltaTime() const {
  const ActorAnimation* animation = actorAnimation();
  return animation ? animation->originalDeltaTime() : 0.0f;
}

float MotionActor::deltaTime() const {
  const ActorAnimation* animation = actorAnimation();
  return animation ? animation->deltaTime() : 0.0f;
}

}  // namespace Battle
