/*
 * Gathers the spring bones below this object, sorted by depth, and advances them one simulation
 * step at a time. Awake fills the list; Start then drops the bones that cannot be simulated,
 * spreads the curve values over the rest and collects the force providers. With automaticUpdates
 * off, LateUpdate does nothing and UpdateDynamics has to be called from elsewhere. The animated
 * flags share their index with springBones, so a change to that list must be followed by a refresh
 * of the flags.
 */
#include "chara/dynamics/SpringManager.h"

#include <algorithm>

#include "chara/dynamics/ForceProvider.h"
#include "chara/dynamics/SpringBone.h"
#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringManager);

bool SpringManager::testingEnableMaxBoneCount = false;
std::int32_t SpringManager::testingMaxBoneCount = 100;

namespace {

// Puts the process-wide switches back to their starting values; keep these in step with the
// definitions above.
const engine::ResetHookRegistration kResetTestingSwitch([] {
  SpringManager::testingEnableMaxBoneCount = false;
  SpringManager::testingMaxBoneCount = 100;
});

template <class T>
void DropMissing(std::vector<engine::Ref<T>>& list) {
  std::erase_if(list, [](const engine::Ref<T>& ref) { return !ref; });
}

}  // namespace

std::int32_t SpringManager::GetObjectDepth(const engine::Transform* transform) {
  std::int32_t depth = 0;
  for (const engine::Transform* t = transform; t; t = t->Parent()) ++depth;
  return depth;
}

void SpringManager::FindSpringBones(bool includeInactive) {
  std::vector<BoneDepthPair> pairs;
  for (SpringBone* bone : GetSceneObject()->GetComponentsInChildren<SpringBone>(includeInactive))
    pairs.push_back({bone, GetObjectDepth(bone->GetTransform())});
  // Stable, so bones of equal depth keep the order in which the hierarchy search returned them.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [](const BoneDepthPair& a, const BoneDepthPair& b) { return a.depth < b.depth; });
  springBones.clear();
  for (const BoneDepthPair& pair : pairs) springBones.push_back(pair.bone);
}

void SpringManager::Awake() { FindSpringBones(true); }

void SpringManager::Start() {
  // A bone without a child has no tip to simulate.
  std::erase_if(springBones, [](const engine::Ref<SpringBone>& bone) {
    return !bone || bone->GetTransform()->ChildCount() == 0;
  });
  // A bone that already names a manager keeps it.
  for (const auto& bone : springBones)
    if (!bone->manager) bone->manager = this;
  // Sized only after the erase above, so that each flag lines up with its bone.
  boneIsAnimatedStates.assign(springBones.size(), false);
  UpdateParameters();
  forceProviders.clear();
  // Collected once and not limited to this character. A provider that appears later has no effect
  // until it is added to the list.
  for (ForceProvider* provider : engine::FindObjectsOfType<ForceProvider>()) forceProviders.push_back(provider);
}

void SpringManager::LateUpdate() {
  if (automaticUpdates) UpdateDynamics();
}

void SpringManager::UpdateBoneIsAnimatedStates(const std::vector<std::string>& animatedBoneNames) {
  if (boneIsAnimatedStates.size() != springBones.size()) boneIsAnimatedStates.assign(springBones.size(), false);
  for (size_t i = 0; i < springBones.size(); ++i) {
    const SpringBone* bone = springBones[i].Get();
    boneIsAnimatedStates[i] =
        bone && std::find(animatedBoneNames.begin(), animatedBoneNames.end(), bone->Name()) != animatedBoneNames.end();
  }
}

void SpringManager::CleanUpBoneColliders() {
  for (const auto& bone : springBones) {
    if (!bone) continue;
    DropMissing(bone->sphereColliders);
    DropMissing(bone->capsuleColliders);
  }
}

void SpringManager::UpdateParameters() {
  UpdateParameter("stiffnessForce", stiffnessForce, stiffnessCurve);
  UpdateParameter("dragForce", dragForce, dragCurve);
}

// An unknown field name or an empty curve leaves the bones as they are, baseValue included. The
// curve is spread by list position, not by depth: with five bones and keys from time 0 to 2, the
// third bone has along = 2/4 and reads the curve at time 1.
void SpringManager::UpdateParameter(std::string_view fieldName, float baseValue, const engine::AnimationCurve& curve) {
  float SpringBone::*field = nullptr;
  if (fieldName == "stiffnessForce") field = &SpringBone::stiffnessForce;
  if (fieldName == "dragForce") field = &SpringBone::dragForce;
  if (!field || curve.Length() == 0 || springBones.empty()) return;
  const float start = curve[0].time;
  const float end = curve[curve.Length() - 1].time;
  const size_t count = springBones.size();
  for (size_t i = 0; i < count; ++i) {
    SpringBone* bone = springBones[i].Get();
    if (!bone || bone->isUseEachBoneForceSettings) continue;
    // A lone bone takes the curve's start.
    const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.0F;
    bone->*field = curve.Evaluate(start + (end - start) * along) * baseValue;
  }
}

engine::Vector3 SpringManager::GetSumOfForcesOnBone(const SpringBone& springBone) const {
  engine::Vector3 sum = gravity;
  for (const auto& ref : forceProviders) {
    const ForceProvider* provider = ref.Get();
    if (provider && provider->IsActiveAndEnabled()) sum += provider->GetForceOnBone(springBone);
  }
  return sum;
}

// An index without a flag counts as not animated and gets the full ratio of 1.
float SpringManager::RatioOf(size_t index) const {
  return index < boneIsAnimatedStates.size() && boneIsAnimatedStates[index] ? dynamicRatio : 1.0F;
}

void SpringManager::UpdateDynamics() {
  size_t count = springBones.size();
  // While paused no forces or constraints are applied, but every bone still gets its rotation; the
  // testing limit below does not apply here.
  if (isPaused) {
    for (size_t i = 0; i < count; ++i)
      if (SpringBone* bone = springBones[i].Get()) bone->ComputeRotation(RatioOf(i));
    return;
  }
  // The inner max matters: a negative limit cast to size_t would become huge and lift the limit
  // instead of giving 0 bones.
  if (testingEnableMaxBoneCount) count = std::min(count, static_cast<size_t>(std::max(0, testingMaxBoneCount)));
  // A rate of 30 advances 1/30 s per call whatever the real frame time; a rate below 1 uses the
  // frame's own time.
  const float dt = simulationFrameRate >= 1 ? 1.0F / static_cast<float>(simulationFrameRate) : engine::Time::DeltaTime();
  for (size_t i = 0; i < count; ++i) {
    SpringBone* bone = springBones[i].Get();
    if (!bone) continue;
    // Both calls finish for one bone before the next begins. Split into two loops, a child would
    // be advanced before its parent's constraints had been applied.
    bone->UpdateSpring(dt, GetSumOfForcesOnBone(*bone));
    bone->SatisfyConstraintsAndComputeRotation(dt, &additionalColliders, RatioOf(i));
  }
}

}  // namespace Corvel
