/*
 * Implements the parts of CachedBehaviour that do more than forward to one slot: velocity access
 * that tolerates a missing body, re-parenting, destruction, and Create, which fills slots eagerly
 * and resets the local pose. The other methods go through the lazy accessors, so they work whether
 * or not Create ran.
 */
#include "foundation/behaviours/CachedBehaviour.h"

namespace foundation {

engine::SceneObject* CachedBehaviour::cachedSceneObject() {
  if (!mGo) mGo = GetSceneObject();
  return mGo.Get();
}

engine::Vector3 CachedBehaviour::velocity() {
  // An empty slot is searched again on each call, so a body added later is picked up.
  engine::Rigidbody* body = cachedRigidbody();
  return body ? body->Velocity() : engine::Vector3::zero;
}

void CachedBehaviour::SetVelocity(const engine::Vector3& v) {
  if (engine::Rigidbody* body = cachedRigidbody()) body->SetVelocity(v);
}

engine::Vector3 CachedBehaviour::angularVelocity() {
  engine::Rigidbody* body = cachedRigidbody();
  return body ? body->AngularVelocity() : engine::Vector3::zero;
}

void CachedBehaviour::SetAngularVelocity(const engine::Vector3& v) {
  if (engine::Rigidbody* body = cachedRigidbody()) body->SetAngularVelocity(v);
}

void CachedBehaviour::AddChild(CachedBehaviour* child) {
  if (engine::IsAlive(child)) AddChild(child->cachedTransform());
}

void CachedBehaviour::AddChild(engine::Transform* child) {
  if (engine::IsAlive(child)) child->SetParent(cachedTransform(), true);
}

void CachedBehaviour::AddParent(CachedBehaviour* parent) {
  // A dead parent leaves the current one in place; the Transform overload instead hands any
  // pointer, null included, to SetParent.
  if (engine::IsAlive(parent)) AddParent(parent->cachedTransform());
}

void CachedBehaviour::AddParent(engine::Transform* parent) { cachedTransform()->SetParent(parent, true); }

void CachedBehaviour::Destroy() { engine::Destroy(cachedSceneObject()); }

void CachedBehaviour::Create(engine::Transform* rootTrans) {
  mRigid = GetComponent<engine::Rigidbody>();
  mGo = GetSceneObject();
  mTrans = GetTransform();
  mCol = GetComponent<engine::Collider>();
  mAnim = GetComponent<engine::Animation>();
  mAnimator = GetComponent<engine::Animator>();
  mParticle = GetComponent<engine::ParticleSystem>();
  // Parent first: keeping the world placement rewrites the local values, so a pose set earlier
  // would be lost.
  mTrans->SetParent(rootTrans, true);
  mTrans->SetLocalPosition(engine::Vector3::zero);
  mTrans->SetLocalScale(engine::Vector3::one);
  mTrans->SetLocalRotation(engine::Quaternion::identity);
}

}  // namespace foundation
