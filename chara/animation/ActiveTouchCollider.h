#pragma once
// Touch colliders of a character: while enabled, engine colliders (spheres, capsules, boxes) sit
// on named joints as the data asset describes them, in joint-local space, and a screen point is
// ray cast against exactly those to find the joint touched. A model without a data asset keeps
// the colliders authored on its joints and is tested against those instead.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "foundation/geometry/BoxGeometry.h"
#include "foundation/geometry/CapsuleGeometry.h"
#include "foundation/geometry/SphereGeometry.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Corvel {

class ITouchJointData {
 public:
  virtual ~ITouchJointData() = default;
  virtual const std::string& JointName() const = 0;
  virtual void SetJointName(std::string name) = 0;
  virtual int32_t Priority() const = 0;
  virtual void SetPriority(int32_t priority) = 0;
  // Both ignore a collider of another kind.
  virtual void WriteParamsToCollider(engine::Collider* collider) const = 0;
  virtual void ReadParamsFromCollider(const engine::Collider* collider) = 0;
};

template <class Geometry, class ColliderKind>
struct TouchJointDataOf : ITouchJointData {
  std::string jointName;
  int32_t priority = 0;
  Geometry collider{};

  TouchJointDataOf() = default;
  TouchJointDataOf(std::string joint, int32_t prio, Geometry geometry)
      : jointName(std::move(joint)), priority(prio), collider(geometry) {}

  const std::string& JointName() const override { return jointName; }
  void SetJointName(std::string name) override { jointName = std::move(name); }
  int32_t Priority() const override { return priority; }
  void SetPriority(int32_t value) override { priority = value; }
  void WriteParamsToCollider(engine::Collider* c) const override {
    if (auto* own = dynamic_cast<ColliderKind*>(c)) collider.CopyParamsToCollider(own);
  }
  void ReadParamsFromCollider(const engine::Collider* c) override {
    if (const auto* own = dynamic_cast<const ColliderKind*>(c)) collider.CopyParamsFromCollider(own);
  }
};

struct TouchSphereJointData : TouchJointDataOf<BaseSystem::Collider::SphereGeometry, engine::SphereCollider> {
  using TouchJointDataOf::TouchJointDataOf;
};
struct TouchCapsuleJointData : TouchJointDataOf<BaseSystem::Collider::CapsuleGeometry, engine::CapsuleCollider> {
  using TouchJointDataOf::TouchJointDataOf;
};
struct TouchBoxJointData : TouchJointDataOf<BaseSystem::Collider::BoxGeometry, engine::BoxCollider> {
  using TouchJointDataOf::TouchJointDataOf;
};

// {"jointName", "priority", "collider": geometry}.
template <class Data>
  requires std::derived_from<Data, ITouchJointData>
void to_json(nlohmann::json& j, const Data& d) {
  j = nlohmann::json{{"jointName", d.jointName}, {"priority", d.priority}, {"collider", d.collider}};
}
template <class Data>
  requires std::derived_from<Data, ITouchJointData>
void from_json(const nlohmann::json& j, Data& d) {
  if (!j.is_object()) return;
  if (auto it = j.find("jointName"); it != j.end() && it->is_string()) d.jointName = it->template get<std::string>();
  if (auto it = j.find("priority"); it != j.end() && it->is_number_integer()) d.priority = it->template get<int32_t>();
  if (auto it = j.find("collider"); it != j.end() && it->is_object()) from_json(*it, d.collider);
}

class ActiveTouchColliderData : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.ActiveTouchColliderData";

  std::vector<TouchSphereJointData> sphereJoints;
  std::vector<TouchCapsuleJointData> capsuleJoints;
  std::vector<TouchBoxJointData> boxJoints;

  // Head sphere, both forearm capsules, chest and body boxes.
  void SetDefaultParams();

  static void DescribeFields(auto& f) {
    f.Field("sphereJoints", &ActiveTouchColliderData::sphereJoints);
    f.Field("capsuleJoints", &ActiveTouchColliderData::capsuleJoints);
    f.Field("boxJoints", &ActiveTouchColliderData::boxJoints);
  }
};

class ActiveTouchCollider : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ActiveTouchCollider";
  static constexpr float MaxRayDistance = 20;

  struct HitResult {
    engine::Transform* transform = nullptr;  // the joint
    float distanceFromCamera = 0;            // to the joint's origin
    int32_t priority = 0;
  };
  using Hit = HitResult;

  template <class ColliderKind>
  struct HitContext {
    int32_t priority = 0;
    engine::Ref<ColliderKind> collider;
  };

  ActiveTouchColliderData* DataAsset() const { return _dataAsset.Get(); }
  void SetDataAsset(ActiveTouchColliderData* asset) { _dataAsset = asset; }

  // The lowest priority number wins, then the joint nearest the camera, the earlier tested on a
  // tie; only within MaxRayDistance along the ray. None without a camera or a hit.
  std::optional<HitResult> CheckHitByRaycast(const engine::Vector3& screenPosition, const engine::Camera* camera) const;
  std::optional<HitResult> CheckHitByRaycast(const engine::Vector2& screenPoint, const engine::Camera* camera) const {
    return CheckHitByRaycast(engine::Vector3(screenPoint.x, screenPoint.y, 0), camera);
  }

  void AssembleCollidersFromData();
  void SetEnableAllColliderComponent(bool enable);
  // Deferred destruction of every collider this component made.
  void DestroyAllColliderComponent();
  // Null without a data asset; otherwise the asset rewritten from the colliders made.
  ActiveTouchColliderData* SaveToDataAsset();
  bool CheckValidity() const;
  // Depth first, the node before its children; exact name.
  static engine::Transform* FindChildRecursive(engine::Transform* node, std::string_view name);

  const std::vector<HitContext<engine::SphereCollider>>& SphereColliders() const { return _sphereColliders; }
  const std::vector<HitContext<engine::CapsuleCollider>>& CapsuleColliders() const { return _capsuleColliders; }
  const std::vector<HitContext<engine::BoxCollider>>& BoxColliders() const { return _boxColliders; }
  const std::vector<engine::Ref<engine::SceneObject>>& ColliderAttachedJoints() const { return _colliderAttachedJoints; }

  static void DescribeFields(auto& f) { f.Field("_dataAsset", &ActiveTouchCollider::_dataAsset); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  template <class ColliderKind, class Data>
  void Assemble(const std::vector<Data>& joints, std::vector<HitContext<ColliderKind>>& contexts);
  template <class ColliderKind, class Data>
  static void Save(const std::vector<HitContext<ColliderKind>>& contexts, std::vector<Data>& joints);

  engine::Ref<ActiveTouchColliderData> _dataAsset;
  std::vector<HitContext<engine::SphereCollider>> _sphereColliders;
  std::vector<HitContext<engine::CapsuleCollider>> _capsuleColliders;
  std::vector<HitContext<engine::BoxCollider>> _boxColliders;
  std::vector<engine::Ref<engine::SceneObject>> _colliderAttachedJoints;
  bool valid_ = false;
};

}  // namespace Corvel
