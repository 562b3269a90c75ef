#pragma once
// A battle actor reduced to its model, animation and weapon, for the motion viewers: plays,
// jumps into and pauses battle motions outside a battle. Carried by the built-in template
// "Templates/MotionActor" with its motion-offset absorber and its animation.
#include <memory>

#include "battle/actors/ActorBehaviour.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/animation/AnimationClip.h"

namespace Battle {

class AbsorbMotionOffset;
class ActorAnimation;

class MotionActor : public ActorBehaviour {
 public:
  static constexpr const char* kTemplatePath = "Templates/MotionActor";

  std::shared_ptr<ActorModel> actorModel;
  engine::Ref<ActorWeapon> weapon;

  AbsorbMotionOffset* absorbMotionOffset() const;
  ActorAnimation* actorAnimation() const;

  // Both clips in the free slot, short form, from the time, default transition, plain balance.
  void Play(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, float normalizedTime,
            bool absorbOffset);
  // Cross-fades to both clips at the time.
  void MotionJump(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, float normalizedTime,
                  bool absorbOffset);
  void Pause();
  void Resume();

  // Of animation layer 0: the time unwrapped, wrapped into 0 … 1 for a looping clip, and both as
  // seconds into the clip (0 without one).
  float originalNormalizedTime() const;
  float normalizedTime() const;
  float originalDeltaTime() const;
  float deltaTime() const;

  static void DescribeFields(auto&) {}
};

}  // namespace Battle
