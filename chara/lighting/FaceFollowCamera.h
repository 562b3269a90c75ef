#pragma once
// Turns its object smoothly towards a followed object: re-aims at most once per interval and
// only once the target has moved far enough, accelerating and braking on the Euler angles.
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class FaceFollowCamera : public engine::Behaviour {
 public:
  float maxMoveSpeed = 100;  // degrees per second
  float moveAccel = 40;      // degrees per second squared
  float updateInterval = 1;
  float targetMoveThreshold = 0.1F;
  engine::Ref<engine::SceneObject> mFollowTarget;
  engine::Vector3 mPrevTargetPos;
  float mCurMoveSpeed = 0;
  float mUpdateIntervalRemaining = 0;
  engine::Vector3 mTargetRot;
  engine::Vector3 mCurRot;

  void Follow(engine::SceneObject* inObj);
  void ClearTarget() { mFollowTarget = nullptr; }
  // Only when it is the current target.
  void ClearTarget(engine::SceneObject* inTarget) {
    if (inTarget == mFollowTarget.Get()) mFollowTarget = nullptr;
  }
  void UpdateTargetRot();
  void MoveToTargetRot();
  // The shorter way round, wrapped once.
  static float GetClosestAngleDisplacement(float inA, float inB);
  static engine::Vector3 GetClosestRotDisplacement(const engine::Vector3& inA, const engine::Vector3& inB);

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Corvel
