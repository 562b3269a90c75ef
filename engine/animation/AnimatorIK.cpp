/*
 * Keeps a record of the look-at and limb goals requested for an animator. LateUpdate starts a
 * pass, RunPass empties the record and calls the listeners, and the setters they call fill it
 * again. The getters then return those values until the next pass clears them.
 */
#include "engine/animation/AnimatorIK.h"

#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"
#include "engine/math/Mathf.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimatorIK);

AnimatorIK* AnimatorIK::Of(Animator* animator) {
  if (!engine::IsAlive(animator)) return nullptr;
  SceneObject* object = animator->GetSceneObject();
  if (AnimatorIK* pass = object->GetComponent<AnimatorIK>()) return pass;
  return object->AddComponent<AnimatorIK>();
}

void AnimatorIK::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight,
                                 float clampWeight) {
  // The values fill LookAtWeights by position, so their order must match the order of its fields.
  lookAt_ = {Mathf::Clamp01(weight), Mathf::Clamp01(bodyWeight), Mathf::Clamp01(headWeight),
             Mathf::Clamp01(eyesWeight), Mathf::Clamp01(clampWeight)};
}

// A goal cast from a number outside 0..3 gives -1, which the setters ignore and the getters answer
// with zero.
int AnimatorIK::GoalIndex(AvatarIKGoal goal) {
  const int index = static_cast<int>(goal);
  return index >= 0 && index < 4 ? index : -1;
}

void AnimatorIK::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
  if (int i = GoalIndex(goal); i >= 0) goals_[i].weight = Mathf::Clamp01(weight);
}

void AnimatorIK::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
  if (int i = GoalIndex(goal); i >= 0) goals_[i].position = position;
}

float AnimatorIK::GetIKPositionWeight(AvatarIKGoal goal) const {
  const int i = GoalIndex(goal);
  return i >= 0 ? goals_[i].weight : 0.0f;
}

Vector3 AnimatorIK::GetIKPosition(AvatarIKGoal goal) const {
  const int i = GoalIndex(goal);
  return i >= 0 ? goals_[i].position : Vector3::zero;
}

void AnimatorIK::RunPass(int layerIndex) {
  // This restores the struct's defaults, not all zeros: headWeight returns to 1 and clampWeight to
  // 0.5.
  lookAt_ = {};
  lookAtPosition_ = Vector3::zero;
  goals_ = {};
  ++passCount_;
  for (IAnimatorIKListener* listener : GetSceneObject()->GetComponents<IAnimatorIKListener>()) {
    // A listener that is no Behaviour has no enabled state to check, so it is called regardless.
    auto* behaviour = dynamic_cast<Behaviour*>(listener);
    if (behaviour && !behaviour->IsActiveAndEnabled()) continue;
    listener->OnAnimatorIK(layerIndex);
  }
}

void AnimatorIK::LateUpdate() {
  Animator* animator = GetSceneObject()->GetComponent<Animator>();
  if (animator && animator->IsActiveAndEnabled()) RunPass(0);
}

}  // namespace engine
