#pragma once
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"

namespace foundation {

// Component base that looks up its sibling components once and keeps them; a slot whose
// component was destroyed is looked up again on next use.
class CachedBehaviour : public engine::Behaviour {
 public:
  engine::Transform* cachedTransform() { return Cached(mTrans); }
  engine::SceneObject* cachedSceneObject();
  engine::Rigidbody* cachedRigidbody() { return Cached(mRigid); }
  engine::Collider* cachedCollider() { return Cached(mCol); }
  engine::Animation* cachedAnimation() { return Cached(mAnim); }
  engine::Animator* cachedAnimator() { return Cached(mAnimator); }
  engine::ParticleSystem* cachedParticle() { return Cached(mParticle); }
  engine::CanvasGroup* cachedCanvasGroup() { return Cached(mCanvasGroup); }

  // --- shorthands -----------------------------------------------------------------------------
  engine::Vector3 position() { return cachedTransform()->Position(); }
  void SetPosition(const engine::Vector3& v) { cachedTransform()->SetPosition(v); }
  engine::Vector3 localPosition() { return cachedTransform()->LocalPosition(); }
  void SetLocalPosition(const engine::Vector3& v) { cachedTransform()->SetLocalPosition(v); }
  engine::Quaternion localRotation() { return cachedTransform()->LocalRotation(); }
  void SetLocalRotation(const engine::Quaternion& q) { cachedTransform()->SetLocalRotation(q); }
  engine::Vector3 localScale() { return cachedTransform()->LocalScale(); }
  void SetLocalScale(const engine::Vector3& v) { cachedTransform()->SetLocalScale(v); }
  engine::Vector3 lossyScale() { return cachedTransform()->LossyScale(); }
  engine::Transform* parent() { return cachedTransform()->Parent(); }
  // Read: active in the hierarchy. Write: the object's own active flag.
  bool goActive() { return cachedSceneObject()->ActiveInHierarchy(); }
  void SetGoActive(bool active) { cachedSceneObject()->SetActive(active); }
  int layer() { return cachedSceneObject()->Layer(); }
  void SetLayer(int layer) { cachedSceneObject()->SetLayer(layer); }

  // Zero without a rigid body; writing without one does nothing.
  engine::Vector3 velocity();
  void SetVelocity(const engine::Vector3& v);
  engine::Vector3 angularVelocity();
  void SetAngularVelocity(const engine::Vector3& v);

  // Re-parenting keeps the world placement.
  void AddChild(CachedBehaviour* child);
  void AddChild(engine::Transform* child);
  void AddParent(CachedBehaviour* parent);
  void AddParent(engine::Transform* parent);

  // Destroys the whole scene object that carries the component.
  void Destroy();

  template <class C>
  C* AddComponent() {
    return cachedSceneObject()->AddComponent<C>();
  }

  // Fills seven slots at once (not the canvas group), then parents to rootTrans with an identity
  // local pose.
  virtual void Create(engine::Transform* rootTrans);

 protected:
  CachedBehaviour() = default;

 private:
  template <class C>
  C* Cached(engine::Ref<C>& slot) {
    if (!slot) slot = GetComponent<C>();
    return slot.Get();
  }

  // Declaration order of the slots is part of the type's contract.
  engine::Ref<engine::Rigidbody> mRigid;
  engine::Ref<engine::SceneObject> mGo;
  engine::Ref<engine::Transform> mTrans;
  engine::Ref<engine::Collider> mCol;
  engine::Ref<engine::Animation> mAnim;
  engine::Ref<engine::Animator> mAnimator;
  engine::Ref<engine::ParticleSystem> mParticle;
  engine::Ref<engine::CanvasGroup> mCanvasGroup;
};

}  // namespace foundation
