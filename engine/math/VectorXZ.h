#pragma once
// Horizontal-plane helpers: directions with the height dropped, and turns about the up axis.
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// The vector with y set to 0, normalised (zero stays zero).
Vector3 NormalizedXZ(const Vector3& v);
float SqrMagnitudeXZ(const Vector3& v);
// `v` turned by `degrees` about the y axis (positive turns z toward x).
Vector3 RotateAroundY(const Vector3& v, float degrees);
// The rotation looking along to - from with its height dropped; identity when that is zero.
Quaternion LookRotationXZ(const Vector3& from, const Vector3& to, const Vector3& up = Vector3::up);
// Turns the transform toward the point taken at the transform's own height.
void LookAtXZ(Transform& transform, const Vector3& point);

}  // namespace engine
