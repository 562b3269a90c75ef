#pragma once
// The inverse-kinematics pass of an animator. Nothing is solved: each pass records what its
// listeners asked for (look-at weights and point, hand and foot goals), so the game's code and
// its tests can see exactly what a pose would have been bent towards.
#include <array>
#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"

namespace engine {

class Animator;

enum class AvatarIKGoal : int32_t { LeftFoot = 0, RightFoot = 1, LeftHand = 2, RightHand = 3 };

// A behaviour on the animator's object that takes part in its inverse-kinematics pass.
class IAnimatorIKListener {
 public:
  virtual ~IAnimatorIKListener() = default;
  virtual void OnAnimatorIK(int layerIndex) = 0;
};

class AnimatorIK : public Behaviour {
 public:
  struct LookAtWeights {
    float weight = 0;
    float bodyWeight = 0;
    float headWeight = 1;
    float eyesWeight = 0;
    float clampWeight = 0.5f;
  };

  // The pass of the animator's object, added on first use; null for a missing animator.
  static AnimatorIK* Of(Animator* animator);

  // --- what a listener asks for during a pass ------------------------------------------------
  // Weights are clamped to 0..1.
  void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                       float clampWeight = 0.5f);
  void SetLookAtPosition(const Vector3& position) { lookAtPosition_ = position; }
  void SetIKPositionWeight(AvatarIKGoal goal, float weight);
  void SetIKPosition(AvatarIKGoal goal, const Vector3& position);

  // --- what the last pass recorded ----------------------------------------------------------
  const LookAtWeights& GetLookAtWeights() const { return lookAt_; }
  const Vector3& GetLookAtPosition() const { return lookAtPosition_; }
  float GetIKPositionWeight(AvatarIKGoal goal) const;
  Vector3 GetIKPosition(AvatarIKGoal goal) const;
  int64_t PassCount() const { return passCount_; }

  // One pass: forgets the previous pass's requests, then calls every active and enabled
  // listener on this object in component order.
  void RunPass(int layerIndex = 0);

 protected:
  // The animator's pass runs after the frame's updates, when the animator is active and enabled.
  void LateUpdate() override;

 private:
  struct Goal {
    float weight = 0;
    Vector3 position = Vector3::zero;
  };
  static int GoalIndex(AvatarIKGoal goal);

  LookAtWeights lookAt_;
  Vector3 lookAtPosition_ = Vector3::zero;
  std::array<Goal, 4> goals_{};
  int64_t passCount_ = 0;
};

}  // namespace engine
