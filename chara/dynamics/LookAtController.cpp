/*
 * Turns a look target into a smoothed look point for the head and a direct one for the eyes. Each
 * frame Update first refreshes the remembered target, then StepFrame runs fixed sub-steps. In each
 * sub-step the Idle or Targetting state decides whether to accelerate, and UpdateMotion then moves
 * the look point and passes the results on. The two states share timeRemaining, which holds the
 * start delay in Idle and the stop delay in Targetting.
 */
#include "chara/dynamics/LookAtController.h"

#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/IKHeadLook.h"
#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(LookAtController);

using engine::Transform;
using engine::Vector3;

// The transform must be dropped here, or the next update would overwrite the given position with
// the transform's.
void LookAtController::LookAt(const Vector3& position, float weight) {
  lookTargetPosition = position;
  lookTarget.Reset();
  targettingWeight = weight;
}

// A null transform leaves the last position in place, while the weight still takes effect.
void LookAtController::LookAt(Transform* transform, float weight) {
  lookTarget = transform;
  if (transform) lookTargetPosition = transform->Position();
  targettingWeight = weight;
}

// The last position stays. The zero weight is what ends acceleration in UpdateTargetting and
// switches the eyes to Animation, unless they are in Override.
void LookAtController::ClearLookTarget() {
  lookTarget.Reset();
  targettingWeight = 0;
}

void LookAtController::Start() {
  lookState = LookState::Idle;
  if (!lookPivot) lookPivot = GetTransform();
  const Transform* pivot = lookPivot.Get();
  currentVelocity = Vector3::zero;
  // Look point and remembered target start at the same place ahead of the pivot, so their offset
  // is zero and the state stays Idle until the target moves.
  currentLookPosition = pivot->Position() + pivot->Forward() * 2.5f;
  lastKnownTargetPosition_ = currentLookPosition;
  lostTargetTime_ = 0;
  timeRemaining = startTargettingDelay;
  isAccelerating = false;
  isTargetLost_ = false;
  headLookController = GetSceneObject()->GetComponent<IKHeadLook>();
  if (IKHeadLook* head = headLookController.Get()) {
    head->lookTargetPosition = currentLookPosition;
    head->ikActive = true;
  }
  eyeLookController = GetSceneObject()->GetComponent<EyeLookNew>();
  if (EyeLookNew* eyes = eyeLookController.Get()) {
    eyes->selfEyePivot = lookPivot;
    eyes->lookAtTargetPosition = currentLookPosition;
    // Override belongs to whoever set it, so neither this method nor Update replaces that mode.
    if (eyes->mode != EyeLookNew::EyeLookMode::Override) eyes->mode = EyeLookNew::EyeLookMode::LookAtTarget;
  }
}

void LookAtController::Update() {
  UpdateLastKnownTargetPosition();
  if (IKHeadLook* head = headLookController.Get()) head->lookAtWeight = targettingWeight;
  if (EyeLookNew* eyes = eyeLookController.Get(); eyes && eyes->mode != EyeLookNew::EyeLookMode::Override)
    eyes->mode = targettingWeight > 0.01f ? EyeLookNew::EyeLookMode::LookAtTarget : EyeLookNew::EyeLookMode::Animation;
  StepFrame(engine::Time::DeltaTime());
}

// Runs at least one sub-step for a positive time and starts counting from zero each frame,
// carrying no remainder over. 0.02 s takes 3 steps, as two cover only 0.0167 s; 0.1 s stops at the
// cap of 10, which moves the look point by 0.083 s. Zero, negative and NaN times run none.
int LookAtController::StepFrame(float frameTime) {
  if (!(frameTime > 0)) return 0;
  int steps = 0;
  float elapsed = 0;
  while (true) {
    if (lookState == LookState::Targetting)
      UpdateTargetting(kStepSeconds);
    else
      UpdateIdle(kStepSeconds);
    UpdateMotion(kStepSeconds);
    if (++steps >= kMaxStepsPerFrame) break;
    elapsed += kStepSeconds;
    if (!(elapsed < frameTime)) break;
  }
  return steps;
}

// The axis must have unit length: (1, 2, 3) along (0, 0, 1) gives (1, 2, 0).
Vector3 LookAtController::GetOrthogonalProjection(const Vector3& vector, const Vector3& axis) {
  return vector - axis * Vector3::Dot(vector, axis);
}

// Dropping the forward part means that a target which only comes nearer or moves away along the
// gaze does not count as drift. Without a pivot the whole offset is used.
Vector3 LookAtController::GetProjectedCurrentToActual() const {
  const Transform* pivot = lookPivot.Get();
  const Vector3 offset = lastKnownTargetPosition_ - currentLookPosition;
  return pivot ? GetOrthogonalProjection(offset, pivot->Forward()) : offset;
}

bool LookAtController::DoesTargetExceedThreshold(float threshold) const {
  return GetProjectedCurrentToActual().SqrMagnitude() > threshold * threshold;
}

// A target that is too close is pushed out along its own direction: 0.5 units away with a minimum
// of 1 becomes 1 unit away.
Vector3 LookAtController::MaintainMinimumDistance(const Vector3& origin, const Vector3& target, float minimumLength) {
  const Vector3 offset = target - origin;
  if (offset.SqrMagnitude() >= minimumLength * minimumLength) return target;
  return origin + offset.Normalized() * minimumLength;
}

void LookAtController::UpdateLastKnownTargetPosition() {
  if (const Transform* target = lookTarget.Get()) lookTargetPosition = target->Position();
  // Without a neck of its own, the look pivot's forward decides what lies behind.
  if (!neckPivot) neckPivot = lookPivot;
  const Transform* neck = neckPivot.Get();
  const Transform* pivot = lookPivot.Get();
  if (!neck || !pivot) return;
  const Vector3 direction = (lookTargetPosition - neck->Position()).Normalized();
  const bool wasLost = isTargetLost_;
  // The threshold is a cosine: the default -0.5 loses targets more than 120 degrees from the
  // neck's forward.
  isTargetLost_ = Vector3::Dot(direction, neck->Forward()) < targetLostBehindThreshold;
  if (isTargetLost_) {
    lastKnownTargetPosition_.y = pivot->Position().y;
    // The time is stamped on the change to lost, not on each lost frame, so it marks when the loss
    // began.
    if (!wasLost) lostTargetTime_ = engine::Time::Now();
  } else {
    lastKnownTargetPosition_ = lookTargetPosition;
  }
}

// The delay runs down only while the drift stays above startThreshold; one step back within it
// restarts the full delay. With the default 0.5 s, that is about 60 sub-steps of unbroken drift
// before the head starts.
void LookAtController::UpdateIdle(float dt) {
  if (GetProjectedCurrentToActual().Magnitude() > startThreshold) {
    timeRemaining -= dt;
    if (timeRemaining <= 0) {
      isAccelerating = true;
      timeRemaining = stopTargettingDelay;
      lookState = LookState::Targetting;
    }
  } else {
    timeRemaining = startTargettingDelay;
  }
}

// Acceleration lasts while the weight, the speed and the distance all allow it, and each such step
// renews the stop delay. Once one condition fails, the flag is not raised again here: the look
// point coasts under damping until the delay runs out, and a new start has to come through
// UpdateIdle.
void LookAtController::UpdateTargetting(float dt) {
  if (isAccelerating && targettingWeight > 0.001f && currentVelocity.Magnitude() < maxSpeed &&
      GetProjectedCurrentToActual().Magnitude() > stopThreshold) {
    timeRemaining = stopTargettingDelay;
    return;
  }
  isAccelerating = false;
  timeRemaining -= dt;
  if (timeRemaining <= 0) {
    timeRemaining = startTargettingDelay;
    lookState = LookState::Idle;
  }
}

// Velocity is updated before the position, so a step moves with its own new speed. The look point
// is kept at least 1 unit from the pivot so that the head's aim direction stays well defined.
void LookAtController::UpdateMotion(float dt) {
  UpdateVelocity(dt);
  if (isAccelerating && currentVelocity.Magnitude() <= 0.0001f) return;
  currentLookPosition += currentVelocity * dt;
  if (const Transform* pivot = lookPivot.Get())
    currentLookPosition = MaintainMinimumDistance(pivot->Position(), currentLookPosition, 1);
  if (IKHeadLook* head = headLookController.Get()) head->lookTargetPosition = currentLookPosition;
  // The eyes get the remembered target itself, without smoothing, which lets them arrive before
  // the head.
  if (EyeLookNew* eyes = eyeLookController.Get()) eyes->lookAtTargetPosition = lastKnownTargetPosition_;
}

void LookAtController::UpdateVelocity(float dt) {
  if (isAccelerating) ApplyAcceleration(dt);
  ApplyDamping(dt);
  // Damping only shrinks the speed by a fraction and would not reach zero, so a small remainder is
  // cut off once acceleration has ended.
  if (!isAccelerating && currentVelocity.Magnitude() <= 0.01f) currentVelocity = Vector3::zero;
}

void LookAtController::ApplyAcceleration(float dt) {
  currentVelocity += (lastKnownTargetPosition_ - currentLookPosition).Normalized() * (acceleration * dt);
  if (currentVelocity.Magnitude() > maxSpeed) currentVelocity = currentVelocity.Normalized() * maxSpeed;
}

// The share lost per second is 1 - damping, so the default -1 gives 2: at speed 3, one 1/120 s
// step takes off 0.05. A value of 1 would mean no damping.
void LookAtController::ApplyDamping(float dt) { currentVelocity -= currentVelocity * ((1 - damping) * dt); }

bool LookAtController::CreateLookPivot() {
  engine::SceneObject* chara = GetSceneObject();
  Transform* headBone = SceneObjectUtil::FindBoneByAnySubstring(chara, {"head"});
  if (!headBone) return false;
  Transform* pivot = engine::SceneObject::Create("Look Pivot")->GetTransform();
  pivot->SetParent(headBone, false);
  pivot->SetLocalRotation(engine::Quaternion::identity);
  pivot->SetLocalScale(Vector3::one);
  // The pivot first sits at the head bone's origin and stays there if no matching eye object has a
  // renderer.
  pivot->SetLocalPosition(Vector3::zero);
  Vector3 sum = Vector3::zero;
  float count = 0;
  for (Transform* eye : SceneObjectUtil::FindAllChildrenByAnySubstring(chara, {"eye", "pup"}))
    if (const auto* renderer = eye->GetSceneObject()->GetComponent<engine::Renderer>()) {
      // Renderer bounds are used because an eye object's own origin need not lie at the middle of
      // its mesh.
      sum += renderer->GetBounds().Center();
      count += 1;
    }
  if (count > 0.01f) pivot->SetPosition(sum / count);
  lookPivot = pivot;
  return true;
}

}  // namespace Corvel
