/*
 * Simulates the tip of one bone as a moving point and turns the bone to face it. A step has two
 * halves that must run in order: UpdateSpring records the animated rotation and moves the tip by
 * spring, force and inertia, then SatisfyConstraintsAndComputeRotation corrects the tip against
 * length targets, ground, colliders and angle limits and writes the rotation. Awake takes the pose
 * it finds as the rest pose for later steps. The passes share currTipPos and prevTipPos, whose
 * difference acts as the tip's velocity, so setting both to one point stops the tip.
 */
#include "chara/dynamics/SpringBone.h"

#include <algorithm>
#include <cmath>

#include "chara/dynamics/SpringBonePivot.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/SpringPanelCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringBone);

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {

bool IsNaN(const Vector3& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

Quaternion ParentRotation(const Transform& t) {
  const Transform* parent = t.Parent();
  return parent ? parent->Rotation() : Quaternion::identity;
}

template <class T>
void DropMissing(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& ref) { return !ref; });
}

}  // namespace

// The pose found here becomes the rest pose that the stiffness pulls back to. Missing targets are
// dropped before the lengths are measured, because lengthsToLimitTargets is matched to
// lengthLimitTargets by index.
void SpringBone::Awake() {
  AutoAssignChild();
  Transform* t = GetTransform();
  initialLocalRotation = actualLocalRotation = t->LocalRotation();
  skinAnimationLocalRotation = initialLocalRotation;
  originalLocalPosition = t->LocalPosition();
  manager = GetParentSpringManager(t);
  DropMissing(sphereColliders);
  DropMissing(capsuleColliders);
  DropMissing(panelColliders);
  DropMissing(lengthLimitTargets);
  InitializeSpringLengthAndTipPosition();
}

std::vector<Transform*> SpringBone::GetValidChildren(const Transform& parent) {
  std::vector<Transform*> children;
  for (int i = 0; i < parent.ChildCount(); ++i) {
    Transform* child = parent.GetChild(i);
    if (child && !child->GetComponent<SpringBonePivot>()) children.push_back(child);
  }
  return children;
}

// Without usable children the tip is a point 0.1 units along the bone's negative right axis. With
// several, it lies towards their mean position at their mean distance: for children at (1,0,0) and
// (0,1,0) from the head, the mean is 0.71 long and is pushed out to length 1, at (0.71,0.71,0).
// The plain mean would shorten the bone as the children spread.
Vector3 SpringBone::ComputeChildPosition() const {
  const Transform* t = GetTransform();
  const Vector3 head = t->Position();
  const std::vector<Transform*> children = GetValidChildren(*t);
  if (children.empty()) return head + t->Right() * -0.1F;
  if (children.size() == 1) return children.front()->Position();
  Vector3 mean;
  float meanDistance = 0;
  for (const Transform* child : children) {
    const Vector3 p = child->Position();
    mean += p;
    meanDistance += Vector3::Distance(p, head);
  }
  const float count = static_cast<float>(children.size());
  mean /= count;
  meanDistance /= count;
  return head + (mean - head).Normalized() * meanDistance;
}

void SpringBone::AutoAssignChild() {
  boneAxis = GetTransform()->InverseTransformPoint(ComputeChildPosition()).Normalized();
}

void SpringBone::InitializeSpringLengthAndTipPosition() {
  const Vector3 tip = ComputeChildPosition();
  springLength = Vector3::Distance(GetTransform()->Position(), tip);
  currTipPos = prevTipPos = actualPrevTipPos = tip;
  lengthsToLimitTargets.clear();
  // A missing target still gets an entry, which keeps both lists in step by index.
  for (const auto& target : lengthLimitTargets)
    lengthsToLimitTargets.push_back(target ? Vector3::Distance(target->Position(), tip) : 0.0F);
}

// Where the tip would be if the bone kept its initial local rotation under the parent's current
// rotation.
Vector3 SpringBone::RestTipPosition(const Vector3& head, const Quaternion& parentRotation) const {
  return head + ((parentRotation * initialLocalRotation) * boneAxis) * springLength;
}

Vector3 SpringBone::RestTipPosition() const {
  const Transform* t = GetTransform();
  return RestTipPosition(t->Position(), ParentRotation(*t));
}

void SpringBone::UpdateSpring(float deltaTime, const Vector3& externalForce) {
  Transform* t = GetTransform();
  // Must be read before ApplyBlend writes the transform in this step, or the blend would mix the
  // spring with its own result.
  skinAnimationLocalRotation = t->LocalRotation();
  actualPrevTipPos = prevTipPos;

  const Vector3 head = t->Position();
  const Vector3 restTip = RestTipPosition(head, ParentRotation(*t));
  const Vector3 force = stiffnessForce * (restTip - currTipPos) + (springForce + externalForce);
  // A Verlet step: half the force times the squared time step, plus the last movement less drag. A
  // tip that went from 0 to 1 with dragForce 0.4 and no force goes on to 1.6, before the length is
  // restored below.
  const Vector3 newTip =
      currTipPos + (force * (0.5F * deltaTime * deltaTime) + (currTipPos - prevTipPos) * (1 - dragForce));
  prevTipPos = currTipPos;
  currTipPos = newTip;

  const Vector3 offset = currTipPos - head;
  const float distance = offset.Magnitude();
  // Close to the head the offset has no usable direction, and dividing by a zero distance would
  // give NaN, so the bone's present axis is used.
  const Vector3 direction = distance <= 0.001F ? t->Rotation() * boneAxis : offset / distance;
  currTipPos = head + direction * springLength;

  // Counts down after a collider hit, which sets it to 5. The ground test waits for 0, so it is
  // left out in the four steps after a hit and returns in the fifth, unless a new hit restarts the
  // count.
  collisionWithColliderFrameCount = std::max(0, collisionWithColliderFrameCount - 1);
  hadCollisionWithGround = false;
}

void SpringBone::SatisfyConstraintsAndComputeRotation(float deltaTime,
                                                      const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders,
                                                      float dynamicRatio) {
  currTipPos = ApplyLengthLimits(deltaTime);

  // The flags come from the bone's own manager, whichever manager runs the step.
  const SpringManager* owner = manager.Get();
  const Transform* t = GetTransform();
  const Vector3 head = t->Position();
  const Quaternion parentRotation = ParentRotation(*t);
  bool hit = false;
  // A bone without a manager skips the ground but still gets colliders and angle limits. The angle
  // limits come last, so they can override where a collision put the tip.
  if (collisionWithColliderFrameCount == 0 && owner && owner->collideWithGround) hit = CheckForGroundCollision(head);
  if ((!owner || owner->enableCollision) && !hadCollisionWithGround)
    hit = CheckForCollision(head, additionalColliders) || hit;
  if (!owner || owner->enableAngleLimits) ApplyAngleLimits(head, deltaTime);
  if (hit) prevTipPos = currTipPos;

  // A NaN would spread through the later steps, because they build on the last tip, so all three
  // positions return to rest.
  if (IsNaN(currTipPos)) currTipPos = prevTipPos = actualPrevTipPos = RestTipPosition(head, parentRotation);

  actualLocalRotation = ComputeRotation(currTipPos, head, parentRotation);
  ApplyBlend(dynamicRatio);
}

// A dynamicRatio of 0 shows the animated rotation and 1 the simulated one. The local position is
// put back to the stored one, so the spring moves the bone by rotation alone.
void SpringBone::ApplyBlend(float dynamicRatio) {
  Transform* t = GetTransform();
  t->SetLocalRotation(Quaternion::Lerp(skinAnimationLocalRotation, actualLocalRotation, dynamicRatio));
  t->SetLocalPosition(originalLocalPosition);
}

void SpringBone::ComputeRotation(float dynamicRatio) {
  actualLocalRotation = ComputeRotation(currTipPos);
  ApplyBlend(dynamicRatio);
}

Quaternion SpringBone::ComputeRotation(const Vector3& tipPosition) const {
  const Transform* t = GetTransform();
  return ComputeRotation(tipPosition, t->Position(), ParentRotation(*t));
}

// Brings the direction to the tip into the space of the rest pose and finds the turn that takes
// boneAxis there. A tip at its rest point needs no turn, so the result is then
// initialLocalRotation.
Quaternion SpringBone::ComputeRotation(const Vector3& tipPosition, const Vector3& head,
                                       const Quaternion& parentRotation) const {
  const Quaternion rest = parentRotation * initialLocalRotation;
  const Vector3 toTip = (Quaternion::Inverse(rest) * (tipPosition - head)).Normalized();
  return initialLocalRotation * Quaternion::FromToRotation(boneAxis, toTip);
}

// Pulls the tip to a target when it is farther away than the measured length and pushes it off
// when nearer. With length 1, distance 1.2 and deltaTime 0.1, the shift is 0.5 * 0.01 * 0.2 =
// 0.001. The shifts are all worked out from the same starting tip and then summed.
Vector3 SpringBone::ApplyLengthLimits(float deltaTime) const {
  if (lengthLimitTargets.empty()) return currTipPos;
  Vector3 offset;
  const size_t count = std::min(lengthLimitTargets.size(), lengthsToLimitTargets.size());
  for (size_t i = 0; i < count; ++i) {
    const Transform* target = lengthLimitTargets[i].Get();
    if (!target) continue;
    const Vector3 d = currTipPos - target->Position();
    offset -= d.Normalized() * (0.5F * deltaTime * deltaTime * (d.Magnitude() - lengthsToLimitTargets[i]));
  }
  return currTipPos + offset;
}

bool SpringBone::CheckForGroundCollision() { return CheckForGroundCollision(GetTransform()->Position()); }

bool SpringBone::CheckForGroundCollision(const Vector3& head) {
  const float r = std::fabs(radius);
  const float length = (currTipPos - head).Magnitude();
  const Vector3 ground(0, manager ? manager->groundHeight : 0.0F, 0);
  // The plane test works with the ground at height 0, so positions are shifted by the ground
  // height before it and back after it.
  Vector3 tail = currTipPos - ground;
  const auto status =
      SpringPanelCollider::CheckForCollisionWithAlignedPlaneAndReact(head - ground, length, tail, r, SpringPanelCollider::Axis::Y);
  if (status == CollisionStatus::NoCollision) return false;
  hadCollisionWithGround = true;
  currTipPos = prevTipPos = tail + ground;
  FixBoneLength(head);
  return true;
}

bool SpringBone::CheckForCollision(const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders) {
  return CheckForCollision(GetTransform()->Position(), additionalColliders);
}

// The lists are worked through in turn on the same currTipPos, so a later collider sees the tip
// where the earlier ones left it. A null additionalColliders means there are none.
bool SpringBone::CheckForCollision(const Vector3& head,
                                   const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders) {
  const float r = std::fabs(radius);
  bool hit = false;
  for (const auto& ref : capsuleColliders) {
    SpringCapsuleCollider* c = ref.Get();
    if (c && c->Enabled() && c->CheckForCollisionAndReact(head, currTipPos, r) != CollisionStatus::NoCollision) hit = true;
  }
  for (const auto& ref : sphereColliders) {
    SpringSphereCollider* c = ref.Get();
    if (c && c->Enabled() && c->CheckForCollisionAndReact(head, currTipPos, r) != CollisionStatus::NoCollision) hit = true;
  }
  for (const auto& ref : panelColliders) {
    SpringPanelCollider* c = ref.Get();
    if (c && c->Enabled() &&
        c->CheckForCollisionAndReact(head, springLength, currTipPos, r) != CollisionStatus::NoCollision)
      hit = true;
  }
  if (additionalColliders) {
    for (const auto& ref : *additionalColliders) {
      SpringCapsuleCollider* c = ref.Get();
      if (c && c->Enabled() && c->CheckForCollisionAndReact(head, currTipPos, r) != CollisionStatus::NoCollision) hit = true;
    }
  }
  if (hit) {
    collisionWithColliderFrameCount = kColliderMemorySteps;
    prevTipPos = currTipPos;
  }
  return hit;
}

void SpringBone::ApplyAngleLimits(float deltaTime) { ApplyAngleLimits(GetTransform()->Position(), deltaTime); }

void SpringBone::ApplyAngleLimits(const Vector3& head, float deltaTime) {
  // Without a pivot node there is no frame to measure angles in, so nothing is limited even when
  // limits are active.
  if ((!yAngleLimits.active && !zAngleLimits.active) || !pivotNode) return;
  Vector3 v = currTipPos - head;
  const Quaternion pivot = GetPivotTransform()->Rotation();
  const Vector3 forward = -(pivot * Vector3::right);
  const Vector3 up = -(pivot * Vector3::up);
  const Vector3 front = -(pivot * Vector3::forward);
  bool clamped = false;
  if (yAngleLimits.active) clamped = yAngleLimits.ConstrainVector(up, front, forward, angularStiffness, deltaTime, v);
  // Works on the vector that the Y limit may have changed. The call stands before the || so that
  // it runs even when Y has clamped.
  if (zAngleLimits.active)
    clamped = zAngleLimits.ConstrainVector(front, up, forward, angularStiffness, deltaTime, v) || clamped;
  currTipPos = head + v;
  if (clamped) prevTipPos = currTipPos;
}

void SpringBone::FixBoneLength() { FixBoneLength(GetTransform()->Position()); }

// Allows the tip between half and full length: with springLength 2, a tip at 0.5 goes to 1, one at
// 1.5 stays and one at 3 goes to 2.
void SpringBone::FixBoneLength(const Vector3& head) {
  currTipPos = FixLengthToTarget(currTipPos, head, 0.5F * springLength, springLength);
}

Vector3 SpringBone::FixLengthToTarget(const Vector3& self, const Vector3& target, float minLength, float maxLength) const {
  const Vector3 d = self - target;
  const float length = d.Magnitude();
  if (length <= 0.001F) return self + (GetTransform()->Rotation() * boneAxis) * minLength;
  return target + d * (engine::Mathf::Clamp(length, minLength, maxLength) / length);
}

// Stores the fallback in pivotNode, the parent or the bone itself at the root. A call on a bone
// without a pivot therefore gives its active angle limits a frame from then on.
Transform* SpringBone::GetPivotTransform() {
  if (!pivotNode) {
    Transform* t = GetTransform();
    pivotNode = t->Parent() ? t->Parent() : t;
  }
  return pivotNode.Get();
}

SpringManager* SpringBone::GetParentSpringManager(const Transform* transform) {
  for (const Transform* t = transform; t; t = t->Parent())
    if (auto* m = t->GetComponent<SpringManager>()) return m;
  return nullptr;
}

// prevTipPos is left alone, so the jump counts as movement in the next UpdateSpring.
void SpringBone::SetTipPos(const Vector3& newPos) {
  currTipPos = newPos;
  FixBoneLength();
}

void SpringBone::CopyDynamicsPropertiesTo(SpringBone& target) const {
  target.stiffnessForce = stiffnessForce;
  target.dragForce = dragForce;
  target.springForce = springForce;
  target.windInfluence = windInfluence;
  target.isUseEachBoneForceSettings = isUseEachBoneForceSettings;
  target.angularStiffness = angularStiffness;
  yAngleLimits.CopyTo(target.yAngleLimits);
  zAngleLimits.CopyTo(target.zAngleLimits);
  target.maxDistanceRatio = maxDistanceRatio;
  target.radius = radius;
  target.sphereColliders = sphereColliders;
  target.capsuleColliders = capsuleColliders;
}

void SpringBone::RemoveAllColliders() {
  sphereColliders.clear();
  capsuleColliders.clear();
  panelColliders.clear();
}

void SpringBone::FinalizeUpdate(float interpolationAmount, float dynamicRatio) {
  if (IsNaN(currTipPos)) currTipPos = prevTipPos = actualPrevTipPos = RestTipPosition();
  // Unclamped, so amounts above 1 run past the current tip. A move of up to 0.0001 units, 1e-8
  // when squared, counts as none and keeps the earlier tip.
  Vector3 p = Vector3::LerpUnclamped(actualPrevTipPos, currTipPos, interpolationAmount);
  if ((p - actualPrevTipPos).SqrMagnitude() <= 1e-8F) p = actualPrevTipPos;
  currTipPos = p;
  GetTransform()->SetLocalRotation(Quaternion::Lerp(skinAnimationLocalRotation, ComputeRotation(p), dynamicRatio));
}

// Keeps ten past positions in the bone's own space; the first call fills them and returns its
// input. When the new position is within 0.1 of the oldest entry, the last stored one is returned
// and the new one is not stored, which holds a nearly still point in place.
Vector3 SpringBone::ApplySmoothing(const Vector3& position) {
  const Transform* t = GetTransform();
  const Vector3 local = t->InverseTransformPoint(position);
  if (previousPositions.size() != static_cast<size_t>(kSmoothingHistory)) {
    previousPositions.assign(kSmoothingHistory, local);
    return position;
  }
  const bool settled = (local - previousPositions[0]).SqrMagnitude() <= SmoothingThreshold * SmoothingThreshold;
  const Vector3 newest = previousPositions[kSmoothingHistory - 1];
  std::copy(previousPositions.begin() + 1, previousPositions.end(), previousPositions.begin());
  if (settled) return t->TransformPoint(newest);
  previousPositions[kSmoothingHistory - 1] = local;
  return position;
}

// Splits the force along two pivot axes, scales those parts by the room the angle limits report,
// and passes the rest through. Parts of 2 and 1 with ratios 0.5 and 1, and a rest of 3, become 1,
// 1 and 3.
Vector3 SpringBone::LimitForce(const Vector3& force) {
  if ((!yAngleLimits.active && !zAngleLimits.active) || !pivotNode) return force;
  const Transform* pivot = GetPivotTransform();
  const Vector3 a = -pivot->Up();
  const Vector3 b = -pivot->Forward();
  const Vector3 f = -pivot->Right();
  const Vector3 v = currTipPos - GetTransform()->Position();
  const bool backwards = Vector3::Dot(v, f) < 0;
  const float ry = yAngleLimits.GetLimitRatio(a, b, backwards, v);
  const float rz = zAngleLimits.GetLimitRatio(b, a, backwards, v);
  const Vector3 fa = a * Vector3::Dot(force, a);
  const Vector3 fb = b * Vector3::Dot(force, b);
  return fa * ry + fb * rz + (force - fa - fb);
}

}  // namespace Corvel
