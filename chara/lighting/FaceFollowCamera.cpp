/*
 * Follow picks a target and UpdateTargetRot turns its position into target angles, while
 * MoveToTargetRot brings the current angles closer each frame. Follow has to come after Start,
 * which clears the target. The turn is still carried on after the target is cleared, since only
 * the re-aiming depends on it.
 */
#include "chara/lighting/FaceFollowCamera.h"

#include <algorithm>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(FaceFollowCamera);

void FaceFollowCamera::Start() {
  mFollowTarget = nullptr;
  mCurMoveSpeed = 0;
  mCurRot = GetTransform()->EulerAngles();
  mUpdateIntervalRemaining = updateInterval;
}

void FaceFollowCamera::Follow(engine::SceneObject* inObj) {
  mFollowTarget = inObj;
  // One unit ahead, so that the first check sees a moved target.
  mPrevTargetPos = GetTransform()->Position() + GetTransform()->Forward();
  mCurRot = GetTransform()->EulerAngles();
  UpdateTargetRot();
}

void FaceFollowCamera::UpdateTargetRot() {
  if (!mFollowTarget) return;
  const engine::Vector3 target = mFollowTarget->GetTransform()->Position();
  // Both sides are squared, which saves a root: with a threshold of 0.1 the squared move must
  // reach 0.01.
  if ((target - mPrevTargetPos).SqrMagnitude() < targetMoveThreshold * targetMoveThreshold) return;
  mPrevTargetPos = target;
  engine::Transform* own = GetTransform();
  const engine::Quaternion remembered = own->Rotation();
  // LookAt serves only to work out the angles; the rotation is put back below so that the object
  // does not jump.
  own->LookAt(target, engine::Vector3::up);
  mTargetRot = own->EulerAngles();
  own->SetRotation(remembered);
}

float FaceFollowCamera::GetClosestAngleDisplacement(float inA, float inB) {
  const float d = inB - inA;
  // From 350 to 10 the difference is -340, which wraps to 20, so the turn goes forward through
  // 360.
  if (d > 180) return d - 360;
  if (d < -180) return d + 360;
  return d;
}

engine::Vector3 FaceFollowCamera::GetClosestRotDisplacement(const engine::Vector3& inA, const engine::Vector3& inB) {
  return {GetClosestAngleDisplacement(inA.x, inB.x), GetClosestAngleDisplacement(inA.y, inB.y),
          GetClosestAngleDisplacement(inA.z, inB.z)};
}

void FaceFollowCamera::MoveToTargetRot() {
  const float dt = engine::Time::DeltaTime();
  const engine::Vector3 d = GetClosestRotDisplacement(mCurRot, mTargetRot);
  const float distance = d.SqrMagnitude();
  if (distance <= 0.0001F) {
    mCurMoveSpeed = 0;
    mCurRot = mTargetRot;
  } else {
    // The angle needed to stop is v * v / (2a): at speed 40 and acceleration 40 it is 20 degrees.
    // The distance is already squared, so it is compared with 400.
    const float braking = mCurMoveSpeed * mCurMoveSpeed / (2 * moveAccel);
    const float sign = distance > braking * braking ? 1.0F : -1.0F;
    mCurMoveSpeed = std::clamp(mCurMoveSpeed + dt * moveAccel * sign, 0.0F, maxMoveSpeed);
    const float step = mCurMoveSpeed * dt;
    // A step that would reach or pass the target lands on it exactly, which prevents swinging back
    // and forth.
    if (step * step >= distance) {
      mCurRot = mTargetRot;
      mCurMoveSpeed = 0;
    } else {
      mCurRot += d.Normalized() * step;
    }
  }
  GetTransform()->SetEulerAngles(mCurRot);
}

void FaceFollowCamera::Update() {
  if (mFollowTarget) {
    mUpdateIntervalRemaining -= engine::Time::DeltaTime();
    if (mUpdateIntervalRemaining < 0) {
      // Adding the interval instead of resetting it carries the overshoot over, so the checks keep
      // their average pace.
      mUpdateIntervalRemaining += updateInterval;
      UpdateTargetRot();
    }
  }
  MoveToTargetRot();
}

}  // namespace Corvel
