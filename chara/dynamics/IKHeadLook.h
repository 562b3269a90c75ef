/*
 * Holds the settings that OnAnimatorIK reads afresh at each call, so changes made at run time take
 * effect on the next pass.
 */
#pragma once
// Hands a look-at point and optional hand goals to the animator's inverse-kinematics pass.
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorIK.h"
#include "engine/math/MathJson.h"

namespace Corvel {

// Being a listener as well as a behaviour is what lets the animator's pass call OnAnimatorIK.
class IKHeadLook : public engine::Behaviour, public engine::IAnimatorIKListener {
 public:
  static constexpr const char* kTypeName = "Corvel.IKHeadLook";

  bool ikActive = false;
  // Passed on unchanged as the look-at point; this class never computes it, so other code or the
  // stored field must supply it.
  engine::Vector3 lookTargetPosition;
  // The four weights go to SetLookAtWeight together, with a fixed 0 between headWeight and
  // clampWeight.
  float lookAtWeight = 0.4f;
  float bodyWeight = 0.2f;
  float headWeight = 0.8f;
  float clampWeight = 0.8f;
  engine::Ref<engine::Transform> leftHandBone;
  engine::Ref<engine::Transform> rightHandBone;
  // Start overwrites this, and it is not among the described fields.
  engine::Ref<engine::Animator> animator;

  void OnAnimatorIK(int layerIndex) override;

  static void DescribeFields(auto& f) {
    f.Field("ikActive", &IKHeadLook::ikActive);
    f.Field("lookTargetPosition", &IKHeadLook::lookTargetPosition);
    f.Field("lookAtWeight", &IKHeadLook::lookAtWeight);
    f.Field("bodyWeight", &IKHeadLook::bodyWeight);
    f.Field("headWeight", &IKHeadLook::headWeight);
    f.Field("clampWeight", &IKHeadLook::clampWeight);
    f.Field("leftHandBone", &IKHeadLook::leftHandBone);
    f.Field("rightHandBone", &IKHeadLook::rightHandBone);
  }

 protected:
  void Start() override;
};

}  // namespace Corvel
