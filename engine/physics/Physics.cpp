/*
 * Casts rays against colliders and turns screen points into rays. A cast over a list asks the
 * single-collider cast for each entry and keeps the nearest hit. The single cast moves the ray
 * into the collider's local space, hands it to the test for its shape, and builds the hit point
 * from the world ray. Nothing is kept between calls, so results depend only on the arguments and
 * the current state of the objects and screen.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Camera.h"

namespace engine {
namespace {

// The nearer entry of the ray o + t·d into the sphere, or none (behind, missed or inside).
std::optional<float> IntoSphere(const Vector3& o, const Vector3& d, const Vector3& center, float radius) {
  const Vector3 oc = o - center;
  const float a = Vector3::Dot(d, d);
  const float b = 2 * Vector3::Dot(oc, d);
  const float c = Vector3::Dot(oc, oc) - radius * radius;
  const float disc = b * b - 4 * a * c;
  // A zero direction would divide by zero below, a negative disc misses, and a negative c puts the
  // origin inside.
  if (a <= 0 || disc < 0 || c < 0) return std::nullopt;
  // The smaller root is the entry: from z -5 along +z at radius 0.5 around zero, a = 1, b = -10, c
  // = 24.75, so t = (10 - 1) / 2 = 4.5.
  const float t = (-b - std::sqrt(disc)) / (2 * a);
  if (t < 0) return std::nullopt;
  return t;
}

// Narrows [near, far] to the stretch of the ray between each axis's two faces; once it is empty
// the box is missed. As near starts at 0, a box wholly behind the origin fails too.
std::optional<float> IntoBox(const Vector3& o, const Vector3& d, const Vector3& center, const Vector3& size) {
  float near = 0;
  float far = Physics::kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float lo = center[axis] - size[axis] / 2;
    const float hi = center[axis] + size[axis] / 2;
    // Parallel to these faces the ray never crosses them, so its origin must already lie between
    // them.
    if (std::fabs(d[axis]) < 1e-12F) {
      if (o[axis] < lo || o[axis] > hi) return std::nullopt;
      continue;
    }
    float t1 = (lo - o[axis]) / d[axis];
    float t2 = (hi - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    near = std::max(near, t1);
    far = std::min(far, t2);
    if (near > far) return std::nullopt;
  }
  // An origin inside the box is no hit, as for the other shapes.
  if (near == 0 && o[0] >= center[0] - size[0] / 2 && o[0] <= center[0] + size[0] / 2 &&
      o[1] >= center[1] - size[1] / 2 && o[1] <= center[1] + size[1] / 2 && o[2] >= center[2] - size[2] / 2 &&
      o[2] <= center[2] + size[2] / 2)
    return std::nullopt;
  return near;
}

std::optional<float> IntoCapsule(const Vector3& o, const Vector3& d, const CapsuleCollider& capsule) {
  Vector3 axis = Vector3::zero;
  axis[std::clamp(capsule.Direction(), 0, 2)] = 1;
  const float r = capsule.Radius();
  // Half the distance between the cap centres: height 2 and radius 0.5 give 0.5. A height below
  // the diameter gives 0, a plain sphere.
  const float half = std::max(0.0F, capsule.Height() / 2 - r);
  const Vector3 a = capsule.Center() - axis * half;
  const Vector3 b = capsule.Center() + axis * half;
  std::optional<float> best;
  auto keep = [&](std::optional<float> t) {
    if (t && (!best || *t < *best)) best = t;
  };
  keep(IntoSphere(o, d, a, r));
  keep(IntoSphere(o, d, b, r));
  // The side: the ray without its part along the axis against a circle.
  const Vector3 oa = o - a;
  const Vector3 dp = d - axis * Vector3::Dot(d, axis);
  const Vector3 op = oa - axis * Vector3::Dot(oa, axis);
  const float qa = Vector3::Dot(dp, dp);
  const float qb = 2 * Vector3::Dot(op, dp);
  const float qc = Vector3::Dot(op, op) - r * r;
  const float disc = qb * qb - 4 * qa * qc;
  // A ray parallel to the axis has qa = 0 and can only enter through a cap.
  if (qa > 0 && disc >= 0 && qc >= 0) {
    const float t = (-qb - std::sqrt(disc)) / (2 * qa);
    // Measured from a, so the side spans 0 to 2 * half; entries beyond it are left to the caps.
    const float along = Vector3::Dot(oa + d * t, axis);
    if (t >= 0 && along >= 0 && along <= 2 * half) keep(t);
  }
  return best;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, Collider& collider, float maxDistance) {
  if (!collider.Enabled() || collider.IsTrigger()) return std::nullopt;
  SceneObject* object = collider.GetSceneObject();
  if (!object || !object->ActiveInHierarchy()) return std::nullopt;
  const Transform* transform = object->GetTransform();
  // In the collider's own space the ray keeps its parameter, so t is the world distance.
  const Vector3 o = transform->InverseTransformPoint(ray.origin);
  // Not normalized: at object scale 2 a unit direction becomes 0.5 long, which keeps t in world
  // units.
  const Vector3 d = transform->InverseTransformVector(ray.direction);
  std::optional<float> t;
  if (auto* sphere = dynamic_cast<SphereCollider*>(&collider))
    t = IntoSphere(o, d, sphere->Center(), sphere->Radius());
  else if (auto* box = dynamic_cast<BoxCollider*>(&collider))
    t = IntoBox(o, d, box->Center(), box->Size());
  else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&collider))
    t = IntoCapsule(o, d, *capsule);
  // A collider of no known shape also ends here, with t empty.
  if (!t || *t > maxDistance) return std::nullopt;
  return RaycastHit{&collider, ray.GetPoint(*t), *t};
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, std::span<Collider* const> colliders, float maxDistance) {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : colliders) {
    if (!collider) continue;
    std::optional<RaycastHit> hit = Raycast(ray, *collider, maxDistance);
    // On equal distances the earlier collider in the list stays.
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

Ray Physics::ScreenPointToRay(const Camera& camera, const Vector3& screenPoint) {
  const float width = static_cast<float>(std::max(1, Screen::Width()));
  const float height = static_cast<float>(std::max(1, Screen::Height()));
  const float tanHalf = std::tan(camera.FieldOfView() * Mathf::Deg2Rad / 2);
  // The field of view is vertical, so x is widened by the aspect: at 90 degrees on 200 by 100
  // pixels, the right edge gives x = 2.
  const float x = (screenPoint.x / width * 2 - 1) * tanHalf * (width / height);
  const float y = (screenPoint.y / height * 2 - 1) * tanHalf;
  const Transform* transform = camera.GetSceneObject() ? camera.GetSceneObject()->GetTransform() : nullptr;
  const Vector3 local = Vector3(x, y, 1).Normalized();
  if (!transform) return {Vector3::zero, local};
  return {transform->Position(), (transform->Rotation() * local).Normalized()};
}

}  // namespace engine
