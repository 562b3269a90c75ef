#pragma once
// One bone of a hair, cloth or accessory chain. Its tip is a point mass moved by Verlet steps,
// held at the bone's length, pushed out of colliders and the ground and kept within angle
// limits; the bone then turns towards the tip, blended with the animated rotation. The bone's
// manager steps it; it never steps itself.
#include <cstdint>
#include <vector>

#include "chara/dynamics/AngleLimits.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class SpringManager;
class SpringSphereCollider;
class SpringCapsuleCollider;
class SpringPanelCollider;

class SpringBone : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringBone";

  enum class CollisionStatus : std::int32_t { NoCollision = 0, HeadIsEmbedded = 1, TailCollision = 2 };

  static constexpr float SmoothingThreshold = 0.1F;
  static constexpr int kSmoothingHistory = 10;
  static constexpr int kColliderMemorySteps = 5;

  // --- stored settings ------------------------------------------------------------------------
  float stiffnessForce = 0.01F;
  float dragForce = 0.4F;
  engine::Vector3 springForce{0, -0.0001F, 0};
  float windInfluence = 1;
  bool isUseEachBoneForceSettings = false;
  engine::Ref<engine::Transform> pivotNode;
  float angularStiffness = 100;
  AngleLimits yAngleLimits;
  AngleLimits zAngleLimits;
  float maxDistanceRatio = 1.01F;
  std::vector<engine::Ref<engine::Transform>> lengthLimitTargets;
  float radius = 0.05F;
  std::vector<engine::Ref<SpringSphereCollider>> sphereColliders;
  std::vector<engine::Ref<SpringCapsuleCollider>> capsuleColliders;
  std::vector<engine::Ref<SpringPanelCollider>> panelColliders;
  engine::Vector3 originalLocalPosition;

  // --- run-time state -------------------------------------------------------------------------
  engine::Ref<SpringManager> manager;
  engine::Vector3 boneAxis{-1, 0, 0};
  float springLength = 0;
  engine::Quaternion skinAnimationLocalRotation = engine::Quaternion::identity;
  engine::Quaternion initialLocalRotation = engine::Quaternion::identity;
  engine::Quaternion actualLocalRotation = engine::Quaternion::identity;
  engine::Vector3 currTipPos;
  engine::Vector3 prevTipPos;
  engine::Vector3 actualPrevTipPos;
  std::int32_t collisionWithColliderFrameCount = 0;
  bool hadCollisionWithGround = false;
  std::vector<float> lengthsToLimitTargets;
  std::vector<engine::Vector3> previousPositions;

  const engine::Vector3& BoneAxis() const { return boneAxis; }
  const engine::Vector3& CurrTipPos() const { return currTipPos; }

  // --- the manager's step ---------------------------------------------------------------------
  void UpdateSpring(float deltaTime, const engine::Vector3& externalForce);
  void SatisfyConstraintsAndComputeRotation(float deltaTime,
                                            const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders,
                                            float dynamicRatio);
  // Re-applies the current tip while the manager is paused.
  void ComputeRotation(float dynamicRatio);

  // --- inside the step and for rig tools ------------------------------------------------------
  // The tip as the skeleton shows it.
  engine::Vector3 ComputeChildPosition() const;
  // The children that are not pivot nodes, in child order.
  static std::vector<engine::Transform*> GetValidChildren(const engine::Transform& parent);
  void AutoAssignChild();
  void InitializeSpringLengthAndTipPosition();
  engine::Vector3 ApplyLengthLimits(float deltaTime) const;
  bool CheckForGroundCollision();
  bool CheckForCollision(const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders);
  void ApplyAngleLimits(float deltaTime);
  engine::Quaternion ComputeRotation(const engine::Vector3& tipPosition) const;
  void FixBoneLength();
  engine::Vector3 FixLengthToTarget(const engine::Vector3& selfPosition, const engine::Vector3& targetPosition,
                                    float minLength, float maxLength) const;
  engine::Transform* GetPivotTransform();
  static SpringManager* GetParentSpringManager(const engine::Transform* transform);

  // --- for tools; the step does not use them --------------------------------------------------
  void SetTipPos(const engine::Vector3& newPos);
  void CopyDynamicsPropertiesTo(SpringBone& target) const;
  void RemoveAllColliders();
  void FinalizeUpdate(float interpolationAmount, float dynamicRatio);
  engine::Vector3 ApplySmoothing(const engine::Vector3& position);
  engine::Vector3 LimitForce(const engine::Vector3& force);

  static void DescribeFields(auto& f) {
    f.Field("stiffnessForce", &SpringBone::stiffnessForce);
    f.Field("dragForce", &SpringBone::dragForce);
    f.Field("springForce", &SpringBone::springForce);
    f.Field("windInfluence", &SpringBone::windInfluence);
    f.Field("isUseEachBoneForceSettings", &SpringBone::isUseEachBoneForceSettings);
    f.Field("pivotNode", &SpringBone::pivotNode);
    f.Field("angularStiffness", &SpringBone::angularStiffness);
    f.Field("maxDistanceRatio", &SpringBone::maxDistanceRatio);
    f.Field("radius", &SpringBone::radius);
    f.Field("originalLocalPosition", &SpringBone::originalLocalPosition);
  }

 protected:
  void Awake() override;

 private:
  // The step's passes with the head and the parent's rotation worked out once per step.
  engine::Vector3 RestTipPosition(const engine::Vector3& head, const engine::Quaternion& parentRotation) const;
  engine::Vector3 RestTipPosition() const;
  bool CheckForGroundCollision(const engine::Vector3& head);
  bool CheckForCollision(const engine::Vector3& head,
                         const std::vector<engine::Ref<SpringCapsuleCollider>>* additionalColliders);
  void ApplyAngleLimits(const engine::Vector3& head, float deltaTime);
  engine::Quaternion ComputeRotation(const engine::Vector3& tipPosition, const engine::Vector3& head,
                                     const engine::Quaternion& parentRotation) const;
  void FixBoneLength(const engine::Vector3& head);
  void ApplyBlend(float dynamicRatio);
};

}  // namespace Corvel
