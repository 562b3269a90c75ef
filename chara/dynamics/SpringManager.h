#pragma once
// Owns the spring bones below a character's root and steps them once per call, parents
// before children, at a fixed time step; blends the result with animation.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class ForceProvider;
class SpringBone;
class SpringCapsuleCollider;

class SpringManager : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.SpringManager";

  struct BoneDepthPair {
    engine::Ref<SpringBone> bone;
    std::int32_t depth = 0;
  };

  // Testing switch, process-wide: a running step simulates only the first bones.
  static bool testingEnableMaxBoneCount;
  static std::int32_t testingMaxBoneCount;

  bool automaticUpdates = false;
  bool isPaused = false;
  std::int32_t simulationFrameRate = 30;
  float dynamicRatio = 0.5F;
  float stiffnessForce = 0;
  engine::AnimationCurve stiffnessCurve;
  float dragForce = 0;
  engine::AnimationCurve dragCurve;
  bool enableAngleLimits = true;
  bool enableCollision = true;
  // Stored for tools; length limits always apply.
  bool enableLengthLimits = true;
  bool enableAngleForceLimiting = false;
  engine::Vector3 gravity{0, -10, 0};
  float twistFix = -1;
  std::vector<engine::Ref<SpringCapsuleCollider>> additionalColliders;
  bool collideWithGround = true;
  float groundHeight = 0;
  std::vector<engine::Ref<SpringBone>> springBones;
  std::vector<bool> boneIsAnimatedStates;
  std::vector<engine::Ref<ForceProvider>> forceProviders;

  // Transforms from this one up to the root, both included; 0 for none.
  static std::int32_t GetObjectDepth(const engine::Transform* transform);
  void FindSpringBones(bool includeInactive);
  void UpdateBoneIsAnimatedStates(const std::vector<std::string>& animatedBoneNames);
  void CleanUpBoneColliders();
  void UpdateParameters();
  void UpdateParameter(std::string_view fieldName, float baseValue, const engine::AnimationCurve& curve);
  engine::Vector3 GetSumOfForcesOnBone(const SpringBone& springBone) const;
  void UpdateDynamics();

  static void DescribeFields(auto& f) {
    f.Field("automaticUpdates", &SpringManager::automaticUpdates);
    f.Field("isPaused", &SpringManager::isPaused);
    f.Field("simulationFrameRate", &SpringManager::simulationFrameRate);
    f.Field("dynamicRatio", &SpringManager::dynamicRatio);
    f.Field("stiffnessForce", &SpringManager::stiffnessForce);
    f.Field("dragForce", &SpringManager::dragForce);
    f.Field("enableAngleLimits", &SpringManager::enableAngleLimits);
    f.Field("enableCollision", &SpringManager::enableCollision);
    f.Field("enableLengthLimits", &SpringManager::enableLengthLimits);
    f.Field("enableAngleForceLimiting", &SpringManager::enableAngleForceLimiting);
    f.Field("gravity", &SpringManager::gravity);
    f.Field("twistFix", &SpringManager::twistFix);
    f.Field("collideWithGround", &SpringManager::collideWithGround);
    f.Field("groundHeight", &SpringManager::groundHeight);
  }

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  float RatioOf(size_t index) const;
};

}  // namespace Corvel
