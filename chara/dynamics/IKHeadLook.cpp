/*
 * Start finds the animator on the same scene object and requests its pass; each OnAnimatorIK call
 * then writes weights and goals into that pass from the current fields.
 */
#include "chara/dynamics/IKHeadLook.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(IKHeadLook);

using engine::AvatarIKGoal;

void IKHeadLook::Start() {
  animator = GetSceneObject()->GetComponent<engine::Animator>();
  // The pass lives with the animator; making sure it exists lets the animator call us.
  engine::AnimatorIK::Of(animator.Get());
}

void IKHeadLook::OnAnimatorIK(int /*layerIndex*/) {
  engine::AnimatorIK* pass = engine::AnimatorIK::Of(animator.Get());
  if (!pass) return;
  // Writes zero weights rather than just returning, so goals set while active stop having an
  // effect.
  if (!ikActive) {
    pass->SetLookAtWeight(0);
    pass->SetIKPositionWeight(AvatarIKGoal::RightHand, 0);
    pass->SetIKPositionWeight(AvatarIKGoal::LeftHand, 0);
    return;
  }
  pass->SetLookAtWeight(lookAtWeight, bodyWeight, headWeight, 0, clampWeight);
  pass->SetLookAtPosition(lookTargetPosition);
  // A hand without a bone gets no goal; otherwise its goal is the bone's current position at full
  // weight.
  if (const engine::Transform* hand = rightHandBone.Get()) {
    pass->SetIKPositionWeight(AvatarIKGoal::RightHand, 1);
    pass->SetIKPosition(AvatarIKGoal::RightHand, hand->Position());
  }
  if (const engine::Transform* hand = leftHandBone.Get()) {
    pass->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
    pass->SetIKPosition(AvatarIKGoal::LeftHand, hand->Position());
  }
}

}  // namespace Corvel
