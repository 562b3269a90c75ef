/*
 * Turns the data asset's joint descriptions into engine colliders and finds the joint under a
 * screen point. Enabling builds the colliders by joint name and disabling destroys them, with
 * three lists, one per shape, holding what was built together with its priority. The ray test
 * walks those lists when there is an asset, and otherwise the colliders found in the hierarchy.
 * Saving goes the other way, from the built colliders back into the asset.
 */
#include "chara/animation/ActiveTouchCollider.h"

#include "chara/animation/ActiveRenderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ActiveTouchCollider);
ENGINE_REGISTER_TYPE(ActiveTouchColliderData);

void ActiveTouchColliderData::SetDefaultParams() {
  using BaseSystem::Collider::CapsuleGeometry;
  // The arms have priority 0 and the head, chest and body 1, so an arm held in front of or behind
  // the chest wins the touch when the ray meets both.
  sphereJoints = {TouchSphereJointData("joint_Head", 1, {{0, 0.08F, 0}, 0.12F})};
  capsuleJoints = {TouchCapsuleJointData("joint_Arm2_R", 0, {{0.1F, 0, 0}, 0.05F, 0.25F, CapsuleGeometry::Direction::AxisX}),
                   TouchCapsuleJointData("joint_Arm2_L", 0, {{-0.1F, 0, 0}, 0.05F, 0.25F, CapsuleGeometry::Direction::AxisX})};
  boxJoints = {TouchBoxJointData("joint_Chest", 1, {{0, 0.12F, 0}, {0.25F, 0.2F, 0.2F}}),
               TouchBoxJointData("joint_Body", 1, {{0, 0.1F, 0}, {0.2F, 0.2F, 0.2F}})};
}

void ActiveTouchCollider::Awake() { valid_ = CheckValidity(); }

void ActiveTouchCollider::OnEnable() {
  // Colliders are rebuilt on each enabling, so a data asset set while the component was disabled
  // takes effect here. One set while it is enabled needs its own call to
  // AssembleCollidersFromData.
  AssembleCollidersFromData();
  SetEnableAllColliderComponent(true);
}

void ActiveTouchCollider::OnDisable() {
  SetEnableAllColliderComponent(false);
  DestroyAllColliderComponent();
}

// After a disable the lists are already empty, so this second call then has nothing to destroy.
void ActiveTouchCollider::OnDestroy() { DestroyAllColliderComponent(); }

bool ActiveTouchCollider::CheckValidity() const { return GetSceneObject()->GetComponent<ActiveRenderers>() != nullptr; }

// The first match in depth-first order ends the search, so of two joints with the same name the
// later one is never reached. A null node gives null.
engine::Transform* ActiveTouchCollider::FindChildRecursive(engine::Transform* node, std::string_view name) {
  if (!node) return nullptr;
  if (node->GetSceneObject()->Name() == name) return node;
  for (int i = 0; i < node->ChildCount(); ++i)
    if (engine::Transform* found = FindChildRecursive(node->GetChild(i), name)) return found;
  return nullptr;
}

template <class ColliderKind, class Data>
void ActiveTouchCollider::Assemble(const std::vector<Data>& joints, std::vector<HitContext<ColliderKind>>& contexts) {
  for (const Data& joint : joints) {
    engine::Transform* node = FindChildRecursive(GetSceneObject()->GetTransform(), joint.JointName());
    // A joint this model lacks is skipped, so one asset can serve models with different skeletons.
    if (!node) continue;
    auto* collider = node->GetSceneObject()->template AddComponent<ColliderKind>();
    // Assembly is public and may be called while the component is disabled; the new colliders then
    // start disabled as well.
    collider->SetEnabled(Enabled());
    joint.WriteParamsToCollider(collider);
    contexts.push_back({joint.Priority(), collider});
    _colliderAttachedJoints.emplace_back(node->GetSceneObject());
  }
}

void ActiveTouchCollider::AssembleCollidersFromData() {
  // Clearing first keeps a repeated call from putting a second set of colliders on the same
  // joints.
  DestroyAllColliderComponent();
  const ActiveTouchColliderData* data = _dataAsset.Get();
  if (!data) return;
  Assemble(data->sphereJoints, _sphereColliders);
  Assemble(data->capsuleJoints, _capsuleColliders);
  Assemble(data->boxJoints, _boxColliders);
}

void ActiveTouchCollider::SetEnableAllColliderComponent(bool enable) {
  // A generic lambda, because the three lists hold different collider types and share no common
  // element type.
  auto each = [enable](auto& contexts) {
    for (auto& context : contexts)
      if (auto* collider = context.collider.Get()) collider->SetEnabled(enable);
  };
  each(_sphereColliders);
  each(_capsuleColliders);
  each(_boxColliders);
}

void ActiveTouchCollider::DestroyAllColliderComponent() {
  auto each = [](auto& contexts) {
    for (auto& context : contexts)
      if (auto* collider = context.collider.Get()) engine::Destroy(collider);
    // The collider objects go away later, but their entries go now, so a ray test made in between
    // no longer sees them.
    contexts.clear();
  };
  each(_sphereColliders);
  each(_capsuleColliders);
  each(_boxColliders);
  _colliderAttachedJoints.clear();
}

template <class ColliderKind, class Data>
void ActiveTouchCollider::Save(const std::vector<HitContext<ColliderKind>>& contexts, std::vector<Data>& joints) {
  // The asset's list is replaced, not merged: an entry whose joint was not found has no collider
  // and is dropped, and if nothing is assembled, as after a disable, the list ends up empty.
  joints.clear();
  for (const auto& context : contexts) {
    const ColliderKind* collider = context.collider.Get();
    if (!collider) continue;
    Data joint;
    joint.SetJointName(collider->GetSceneObject()->Name());
    joint.SetPriority(context.priority);
    joint.ReadParamsFromCollider(collider);
    joints.push_back(std::move(joint));
  }
}

ActiveTouchColliderData* ActiveTouchCollider::SaveToDataAsset() {
  ActiveTouchColliderData* data = _dataAsset.Get();
  if (!data) return nullptr;
  Save(_sphereColliders, data->sphereJoints);
  Save(_capsuleColliders, data->capsuleJoints);
  Save(_boxColliders, data->boxJoints);
  return data;
}

namespace {

void TestOne(engine::Collider* collider, int32_t priority, const engine::Ray& ray, const engine::Vector3& cameraPosition,
             std::optional<ActiveTouchCollider::HitResult>& best) {
  if (!collider) return;
  if (!engine::Physics::Raycast(ray, *collider, ActiveTouchCollider::MaxRayDistance)) return;
  engine::Transform* joint = collider->GetSceneObject()->GetTransform();
  // Distance is measured to the joint's origin and not to the point where the ray met the
  // collider, so a large collider reaching toward the camera gains nothing by its size.
  const float distance = engine::Vector3::Distance(cameraPosition, joint->Position());
  // Priority is compared before distance. With a priority 1 joint at distance 2 as the best so
  // far, a priority 0 joint at distance 5 replaces it; another priority 0 joint at 5 does not, as
  // the comparison is strict, but one at 4 does.
  if (!best || priority < best->priority || (priority == best->priority && distance < best->distanceFromCamera))
    best = ActiveTouchCollider::HitResult{joint, distance, priority};
}

}  // namespace

std::optional<ActiveTouchCollider::HitResult> ActiveTouchCollider::CheckHitByRaycast(
    const engine::Vector3& screenPosition, const engine::Camera* camera) const {
  if (!camera) return std::nullopt;
  const engine::Ray ray = engine::Physics::ScreenPointToRay(*camera, screenPosition);
  const engine::Vector3 cameraPosition = camera->GetSceneObject()->GetTransform()->Position();
  std::optional<HitResult> best;
  // The choice depends on the asset being set, not on the lists having entries: with an asset but
  // no colliders assembled the result is no hit, and authored colliders are not tried.
  if (!_dataAsset) {
    // A model without a data asset: the colliders authored on its joints, all of one priority.
    for (engine::Collider* c : GetSceneObject()->GetComponentsInChildren<engine::Collider>(false))
      TestOne(c, 0, ray, cameraPosition, best);
    return best;
  }
  // The same best is carried through all three lists, so shapes compete with one another, and on a
  // full tie a sphere beats a capsule and a capsule beats a box.
  for (const auto& context : _sphereColliders) TestOne(context.collider.Get(), context.priority, ray, cameraPosition, best);
  for (const auto& context : _capsuleColliders) TestOne(context.collider.Get(), context.priority, ray, cameraPosition, best);
  for (const auto& context : _boxColliders) TestOne(context.collider.Get(), context.priority, ray, cameraPosition, best);
  return best;
}

}  // namespace Corvel
