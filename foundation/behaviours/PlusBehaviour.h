/*
 * Gives derived components short calls for re-parenting, destruction, activity, layer and pose,
 * each forwarded straight to the scene object or transform. No reference is kept between calls, so
 * no set-up call has to come first.
 */
#pragma once
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"

namespace foundation {

// The shorthands of CachedBehaviour without a cache: each asks the engine on every call.
class PlusBehaviour : public engine::Behaviour {
 public:
  void AddChild(PlusBehaviour* child) {
    // Passing true keeps the child's world placement, so its local values are what change.
    if (engine::IsAlive(child)) child->GetTransform()->SetParent(GetTransform(), true);
  }
  void AddChild(engine::Transform* child) {
    if (engine::IsAlive(child)) child->SetParent(GetTransform(), true);
  }
  void AddParent(PlusBehaviour* parent) {
    // A dead parent changes nothing here, while the Transform overload passes even null on to
    // SetParent.
    if (engine::IsAlive(parent)) GetTransform()->SetParent(parent->GetTransform(), true);
  }
  void AddParent(engine::Transform* parent) { GetTransform()->SetParent(parent, true); }
  void Destroy() { engine::Destroy(GetSceneObject()); }

  bool goActive() const { return GetSceneObject()->ActiveInHierarchy(); }
  // Sets only the object's own flag: after SetGoActive(true) under an inactive parent, goActive()
  // still returns false.
  void SetGoActive(bool active) { GetSceneObject()->SetActive(active); }
  engine::Vector3 localPosition() const { return GetTransform()->LocalPosition(); }
  void SetLocalPosition(const engine::Vector3& v) { GetTransform()->SetLocalPosition(v); }
  engine::Quaternion localRotation() const { return GetTransform()->LocalRotation(); }
  void SetLocalRotation(const engine::Quaternion& q) { GetTransform()->SetLocalRotation(q); }
  engine::Vector3 localScale() const { return GetTransform()->LocalScale(); }
  void SetLocalScale(const engine::Vector3& v) { GetTransform()->SetLocalScale(v); }
  engine::Vector3 position() const { return GetTransform()->Position(); }
  void SetPosition(const engine::Vector3& v) { GetTransform()->SetPosition(v); }
  engine::Vector3 lossyScale() const { return GetTransform()->LossyScale(); }
  int layer() const { return GetSceneObject()->Layer(); }
  void SetLayer(int layer) { GetSceneObject()->SetLayer(layer); }
  engine::Transform* parent() const { return GetTransform()->Parent(); }

  template <class C>
  C* AddComponent() {
    return GetSceneObject()->AddComponent<C>();
  }

 protected:
  // Protected, so the type can serve only as a base.
  PlusBehaviour() = default;
};

}  // namespace foundation
