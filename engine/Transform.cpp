/*
 * Keeps only a pose relative to the parent and works out world values by walking up the parent
 * chain on each call, with nothing cached. World setters go the other way, turning the given value
 * into the parent's space before storing it. Changes of parent go through SetParent, which checks
 * the request, lets detail::Lifecycle do the move, then fixes the local pose and refreshes
 * activity.
 */
#include "engine/Transform.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/detail/Lifecycle.h"

namespace engine {

Transform* Transform::Parent() const {
  SceneObject* p = GetSceneObject()->Parent();
  return p ? p->GetTransform() : nullptr;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  Transform* p = Parent();
  // The parent's matrix stands on the left, so a point passes through this transform's own pose
  // first and the ancestors' after it.
  return p ? p->LocalToWorldMatrix() * local : local;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::Position() const {
  Transform* p = Parent();
  // The object's own rotation and scale play no part in its position; only the ancestors' do.
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  Transform* p = Parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  Transform* p = Parent();
  return p ? p->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& world) {
  Transform* p = Parent();
  // Solves parent * local = world for local, so the inverse has to be on the left.
  localRotation_ = p ? Quaternion::Inverse(p->Rotation()) * world : world;
}

Vector3 Transform::LossyScale() const {
  Transform* p = Parent();
  if (!p) return localScale_;
  Vector3 s = p->LossyScale();
  // Multiplies axis by axis and ignores rotations: a scale of 3 on x under a parent with 2 on x
  // gives 6, however the child is turned.
  return Vector3(s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z);
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  Vector3 forward = worldTarget - Position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
  if (forward.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::Translate(const Vector3& delta, bool relativeToSelf) {
  // TransformDirection applies rotation only, so scale does not change the distance moved.
  SetPosition(Position() + (relativeToSelf ? TransformDirection(delta) : delta));
}

void Transform::Rotate(const Vector3& eulers, bool relativeToSelf) {
  Quaternion q = Quaternion::Euler(eulers.x, eulers.y, eulers.z);
  if (relativeToSelf) {
    // Multiplying on the right turns about the object's own axes; the world case below multiplies
    // on the left.
    localRotation_ = localRotation_ * q;
  } else {
    Quaternion world = Rotation();
    SetRotation(q * world);
  }
}

void Transform::Rotate(const Vector3& axis, float angleDegrees, bool relativeToSelf) {
  if (relativeToSelf) {
    localRotation_ = localRotation_ * Quaternion::AngleAxis(angleDegrees, axis);
  } else {
    SetRotation(Quaternion::AngleAxis(angleDegrees, axis) * Rotation());
  }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angleDegrees) {
  const Quaternion q = Quaternion::AngleAxis(angleDegrees, axis);
  // Turns the offset from the point, then adds the point back: position (3, 0, 0) about point (1,
  // 0, 0) by 180 degrees around y has offset (2, 0, 0), which becomes (-2, 0, 0), so it lands at
  // (-1, 0, 0).
  SetPosition(point + q * (Position() - point));
  SetRotation(q * Rotation());
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return LocalToWorldMatrix().MultiplyPoint3x4(p); }
// The chain's matrix is rebuilt and inverted on each call; a caller converting many points can
// fetch WorldToLocalMatrix once.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const { return WorldToLocalMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::TransformDirection(const Vector3& d) const { return Rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(Rotation()) * d; }
// Unlike TransformDirection this goes through the matrix, so scale counts.
Vector3 Transform::TransformVector(const Vector3& v) const { return LocalToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const { return WorldToLocalMatrix().MultiplyVector(v); }

// --- hierarchy -------------------------------------------------------------------------------

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  SceneObject* self = GetSceneObject();
  SceneObject* newParent = parent ? parent->GetSceneObject() : nullptr;
  if (self->Destroying() || (newParent && newParent->Destroying())) {
    Debug::LogWarning("an object being destroyed cannot be re-parented or take children");
    return;
  }
  // With no new parent the flag is compared with itself, so a move to the root passes for either
  // kind.
  if (self->IsTemplate() != (newParent ? newParent->IsTemplate() : self->IsTemplate())) {
    Debug::LogError("a template object and a scene object cannot be parented to each other");
    return;
  }
  // Starts at the new parent itself, which also catches an object given as its own parent. It must
  // run before the move: upward walks such as Root() would never end in a cycle.
  for (SceneObject* p = newParent; p; p = p->Parent())
    if (p == self) {
      Debug::LogError("SetParent would make '" + self->Name() + "' its own ancestor");
      return;
    }

  SceneObject* oldObject = self->Parent();
  Transform* oldParent = oldObject ? oldObject->GetTransform() : nullptr;
  auto& lifecycle = detail::Lifecycle::Get();
  if (!worldPositionStays) {
    // The local pose is kept as it is: nothing to read or set around the move. A plain transform
    // hears nothing of it, so the move and the change of activity go as one.
    if (typeid(*this) == typeid(Transform)) {
      lifecycle.MoveAndRefresh(*self, newParent, newParent ? nullptr : self->GetScene());
      return;
    }
    // Derived transforms take the move in separate stages, so that OnParentChanged can adjust the
    // placement before the change of activity is applied.
    if (!lifecycle.Move(*self, newParent, newParent ? nullptr : self->GetScene())) return;
    OnParentChanged(oldParent, false);
    lifecycle.RefreshActive(*self);
    return;
  }
  // The world pose, read as Position(), Rotation() and LossyScale() read it, the old parent
  // asked once.
  Vector3 worldPos = localPosition_, worldScale = localScale_;
  Quaternion worldRot = localRotation_;
  // These reads have to come before Move, while the old ancestors still define the world pose.
  if (oldParent) {
    worldPos = oldParent->TransformPoint(localPosition_);
    worldRot = oldParent->Rotation() * localRotation_;
    const Vector3 s = oldParent->LossyScale();
    worldScale = Vector3(s.x * localScale_.x, s.y * localScale_.y, s.z * localScale_.z);
  }

  // Only a move to the root needs the scene: under a parent the node takes its root's.
  if (!lifecycle.Move(*self, newParent, newParent ? nullptr : self->GetScene())) return;

  // As SetPosition and SetRotation would set them under the parent the node now has.
  if (Transform* now = newParent ? newParent->GetTransform() : nullptr) {
    localPosition_ = now->InverseTransformPoint(worldPos);
    localRotation_ = Quaternion::Inverse(now->Rotation()) * worldRot;
  } else {
    localPosition_ = worldPos;
    localRotation_ = worldRot;
  }
  Vector3 parentScale = parent ? parent->LossyScale() : Vector3::one;
  // A parent axis scaled to 0 cannot be divided out, so the local scale becomes 0 there. Otherwise
  // a world scale of 6 under a parent scale of 2 gives 3.
  auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
  localScale_ = Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                        safeDiv(worldScale.z, parentScale.z));
  OnParentChanged(oldParent, true);
  lifecycle.RefreshActive(*self);
}

void Transform::SetParentAndResetPlacement(Transform* parent) {
  SetParent(parent, false);
  // SetParent returns nothing, so the parent is compared to learn the outcome. An object that was
  // already under this parent passes too and has its pose reset.
  if (Parent() != parent) return;  // refused: the placement stays too
  localPosition_ = Vector3::zero;
  localRotation_ = Quaternion::identity;
  localScale_ = Vector3::one;
}

Transform* Transform::Root() const {
  SceneObject* o = GetSceneObject();
  while (o->Parent()) o = o->Parent();
  return o->GetTransform();
}

// Counted without closing the holes of a removal (see NodeList.h).
int Transform::ChildCount() const { return static_cast<int>(GetSceneObject()->children_.Count()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = GetSceneObject()->Children();
  if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
  return children[static_cast<size_t>(index)]->GetTransform();
}

// Takes one name per round: "A/B" gives "A" with start at 2, then "B" with start at 4, past the
// end. Empty names are skipped, so "A//B" works the same and an empty path returns this transform.
// Each level follows only the first child of that name, so if two are called "A", a "B" under the
// second is not found.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    std::string_view name = path.substr(start, slash - start);
    start = slash + 1;
    if (name.empty()) continue;
    const SceneObject* next =
        current->GetSceneObject()->children_.FindFirst([&](const SceneObject& child) { return child.Name() == name; });
    if (!next) return nullptr;
    current = next->GetTransform();
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* parent) const {
  // Starts at this transform, so it counts as a child of itself; a null parent gives false.
  for (const Transform* t = this; t; t = t->Parent())
    if (t == parent) return true;
  return false;
}

int Transform::GetSiblingIndex() const {
  return static_cast<int>(detail::Lifecycle::Get().SiblingIndex(*GetSceneObject()));
}

void Transform::SetSiblingIndex(int index) {
  // The clamp comes before the cast, since -1 as size_t would be a huge index instead of the first
  // place.
  detail::Lifecycle::Get().SetSiblingIndex(*GetSceneObject(), static_cast<size_t>(std::max(index, 0)));
}

// Passes an index far beyond a real number of siblings instead of counting them, relying on
// Lifecycle to accept one past the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Children move to the root with their world pose kept. Each is checked for being alive just
// before its turn, because moving an earlier one can run an OnParentChanged override that destroys
// it.
void Transform::DetachChildren() {
  // A snapshot: a child being destroyed refuses to move and would otherwise be met forever.
  for (SceneObject* child : GetSceneObject()->Children().Snapshot())
    if (engine::IsAlive(child)) child->GetTransform()->SetParent(nullptr, true);
}

}  // namespace engine
