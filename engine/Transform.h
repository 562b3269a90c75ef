#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Position, rotation and scale of a scene object relative to its parent; also the door to
// the hierarchy (parent, children in sibling order).
class Transform : public Component {
 public:
  Transform() = default;

  // --- local pose ---------------------------------------------------------------------------
  const Vector3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) { localPosition_ = p; }
  const Quaternion& LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) { localRotation_ = q; }
  const Vector3& LocalScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation_ = Quaternion::Euler(e.x, e.y, e.z); }

  // --- world pose ---------------------------------------------------------------------------
  Vector3 Position() const;
  void SetPosition(const Vector3& world);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e.x, e.y, e.z)); }
  Vector3 LossyScale() const;
  Matrix4x4 LocalToWorldMatrix() const;
  Matrix4x4 WorldToLocalMatrix() const;
  Vector3 Forward() const { return Rotation() * Vector3::forward; }
  Vector3 Right() const { return Rotation() * Vector3::right; }
  Vector3 Up() const { return Rotation() * Vector3::up; }
  void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::up);
  void Translate(const Vector3& delta, bool relativeToSelf = true);
  void Rotate(const Vector3& eulers, bool relativeToSelf = true);
  // About an axis (the object's own axes when relativeToSelf, else the world's) by degrees.
  void Rotate(const Vector3& axis, float angleDegrees, bool relativeToSelf);
  // Turns position and rotation about the world axis through the world point by degrees.
  void RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees);

  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const;
  Vector3 InverseTransformDirection(const Vector3& d) const;
  Vector3 TransformVector(const Vector3& v) const;
  Vector3 InverseTransformVector(const Vector3& v) const;

  // --- hierarchy ----------------------------------------------------------------------------
  Transform* Parent() const;
  // Appends this transform last among the new parent's children; keeps the world pose unless
  // told not to. Null moves it to the root of its scene. Refuses to create a cycle.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  // Moves under the parent and sits at its origin: local position zero, rotation identity, scale
  // one (an attachment that must follow the parent exactly, whatever it carried before).
  void SetParentAndResetPlacement(Transform* parent);
  Transform* Root() const;
  int ChildCount() const;
  Transform* GetChild(int index) const;
  // A descendant by path ("A/B"), inactive ones included; null when absent.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* parent) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  void DetachChildren();

  // Called by the engine after the parent changed (SetParent, Instantiate under a parent): a
  // derived transform adjusts its own placement rules here (a UI rect keeps its anchored
  // position when the world pose is not kept).
  virtual void OnParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}

 private:
  Vector3 localPosition_ = Vector3::zero;
  Quaternion localRotation_ = Quaternion::identity;
  Vector3 localScale_ = Vector3::one;
};

}  // namespace engine
