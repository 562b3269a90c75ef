#include "engine/math/Quaternion.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// sin and cos of an angle in degrees, with exact results at multiples of 90 so that
// Euler(0, 90, 0) and friends carry no stray 1e-8 terms.
void SinCosDegrees(double degrees, double& s, double& c) {
  if (!std::isfinite(degrees)) {
    s = c = std::numeric_limits<double>::quiet_NaN();
    return;
  }
  double reduced = std::fmod(degrees, 360.0);
  if (reduced < 0.0) reduced += 360.0;
  double quadrant = std::floor(reduced / 90.0 + 0.5);
  double rad = (reduced - quadrant * 90.0) * (std::numbers::pi / 180.0);
  double s0 = std::sin(rad);
  double c0 = std::cos(rad);
  switch (static_cast<int>(quadrant) & 3) {
    case 0:
      s = s0;
      c = c0;
      break;
    case 1:
      s = c0;
      c = -s0;
      break;
    case 2:
      s = -s0;
      c = -c0;
      break;
    default:
      s = -c0;
      c = s0;
      break;
  }
}

// Degrees in [0, 360) as float; values that round up to 360 read as 0.
float WrapDegrees(double radians) {
  double degrees = radians * (180.0 / std::numbers::pi);
  degrees = std::fmod(degrees, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  float result = static_cast<float>(degrees);
  if (result >= 360.0F) result = 0.0F;
  return result;
}

}  // namespace

Quaternion math_detail::MatrixToQuaternion(const float m[3][3]) {
  Quaternion q;
  float trace = m[0][0] + m[1][1] + m[2][2];
  if (trace > 0.0F) {
    float root = std::sqrt(trace + 1.0F);  // 2w
    q.w = 0.5F * root;
    root = 0.5F / root;  // 1 / (4w)
    q.x = (m[2][1] - m[1][2]) * root;
    q.y = (m[0][2] - m[2][0]) * root;
    q.z = (m[1][0] - m[0][1]) * root;
  } else {
    static constexpr int kNext[3] = {1, 2, 0};
    int i = 0;
    if (m[1][1] > m[0][0]) i = 1;
    if (m[2][2] > m[i][i]) i = 2;
    int j = kNext[i];
    int k = kNext[j];
    float root = std::sqrt(m[i][i] - m[j][j] - m[k][k] + 1.0F);
    float* axis[3] = {&q.x, &q.y, &q.z};
    *axis[i] = 0.5F * root;
    root = 0.5F / root;
    q.w = (m[k][j] - m[j][k]) * root;
    *axis[j] = (m[j][i] + m[i][j]) * root;
    *axis[k] = (m[k][i] + m[i][k]) * root;
  }
  return Quaternion::Normalize(q);
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  double sx, cx, sy, cy, sz, cz;
  SinCosDegrees(static_cast<double>(xDegrees) * 0.5, sx, cx);
  SinCosDegrees(static_cast<double>(yDegrees) * 0.5, sy, cy);
  SinCosDegrees(static_cast<double>(zDegrees) * 0.5, sz, cz);
  // qY * qX * qZ written out.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz),
          static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz),
          static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vector3 Quaternion::EulerAngles() const {
  // With q = qY * qX * qZ and half angles:
  //   w + x = (cos X/2 + sin X/2) cos((Y - Z)/2),  y - z = (cos X/2 + sin X/2) sin((Y - Z)/2)
  //   w - x = (cos X/2 - sin X/2) cos((Y + Z)/2),  y + z = (cos X/2 - sin X/2) sin((Y + Z)/2)
  // so X, Y + Z and Y - Z each come from one atan2, well conditioned everywhere except the
  // sum (at X = 90) or the difference (at X = -90), where only the other one is defined.
  double qx = x, qy = y, qz = z, qw = w;
  double plus = std::sqrt((qw + qx) * (qw + qx) + (qy - qz) * (qy - qz));
  double minus = std::sqrt((qw - qx) * (qw - qx) + (qy + qz) * (qy + qz));
  double norm = std::sqrt(plus * plus + minus * minus);
  if (!(norm > 0.0)) return {0.0F, 0.0F, 0.0F};

  // Within about 0.001 degrees of +-90 the split between Y and Z is float noise: put it all in Y.
  constexpr double kGimbalLock = 1e-5;
  double ex, ey, ez;
  if (minus < kGimbalLock * norm) {
    ex = std::numbers::pi / 2.0;
    ey = 2.0 * std::atan2(qy - qz, qw + qx);
    ez = 0.0;
  } else if (plus < kGimbalLock * norm) {
    ex = -std::numbers::pi / 2.0;
    ey = 2.0 * std::atan2(qy + qz, qw - qx);
    ez = 0.0;
  } else {
    ex = 2.0 * std::atan2(plus - minus, plus + minus);
    double sum = 2.0 * std::atan2(qy + qz, qw - qx);
    double difference = 2.0 * std::atan2(qy - qz, qw + qx);
    ey = (sum + difference) * 0.5;
    ez = (sum - difference) * 0.5;
  }
  return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, const Vector3& axis) {
  float mag = axis.Magnitude();
  if (!(mag > 0.000001F)) return identity;
  Vector3 unit = axis / mag;
  double s, c;
  SinCosDegrees(static_cast<double>(angleDegrees) * 0.5, s, c);
  return {static_cast<float>(s * unit.x), static_cast<float>(s * unit.y),
          static_cast<float>(s * unit.z), static_cast<float>(c)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
  double sqrLength =
      static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z;
  if (!(sqrLength > 0.0)) {
    angleDegrees = 0.0F;
    axis = Vector3::right;
    return;
  }
  double length = std::sqrt(sqrLength);
  // 2 acos(w) for a unit quaternion, without acos's loss of precision near w = +-1.
  angleDegrees = static_cast<float>(2.0 * std::atan2(length, static_cast<double>(w)) *
                                    (180.0 / std::numbers::pi));
  axis = {static_cast<float>(x / length), static_cast<float>(y / length),
          static_cast<float>(z / length)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
  float mag = forward.Magnitude();
  if (!(mag >= Vector3::kEpsilon)) return identity;
  Vector3 zAxis = forward / mag;
  Vector3 xAxis = Vector3::Cross(upwards, zAxis);
  mag = xAxis.Magnitude();
  if (!(mag >= Vector3::kEpsilon)) return FromToRotation(Vector3::forward, zAxis);
  xAxis = xAxis / mag;
  Vector3 yAxis = Vector3::Cross(zAxis, xAxis);
  const float m[3][3] = {
      {xAxis.x, yAxis.x, zAxis.x}, {xAxis.y, yAxis.y, zAxis.y}, {xAxis.z, yAxis.z, zAxis.z}};
  return math_detail::MatrixToQuaternion(m);
}

Quaternion Quaternion::FromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
  float fromMag = fromDirection.Magnitude();
  float toMag = toDirection.Magnitude();
  if (!(fromMag >= Vector3::kEpsilon) || !(toMag >= Vector3::kEpsilon)) return identity;
  const Vector3 from = fromDirection / fromMag;
  const Vector3 to = toDirection / toMag;

  // Moeller and Hughes, "Efficiently building a matrix to rotate one vector to another".
  float m[3][3];
  float e = Vector3::Dot(from, to);
  if (Mathf::Abs(e) > 1.0F - 0.000001F) {
    // Nearly parallel or opposite: two reflections through the axis most orthogonal to `from`.
    Vector3 absFrom{Mathf::Abs(from.x), Mathf::Abs(from.y), Mathf::Abs(from.z)};
    Vector3 axis;
    if (absFrom.x < absFrom.y) {
      axis = absFrom.x < absFrom.z ? Vector3::right : Vector3::forward;
    } else {
      axis = absFrom.y < absFrom.z ? Vector3::up : Vector3::forward;
    }
    Vector3 u = axis - from;
    Vector3 v = axis - to;
    float c1 = 2.0F / Vector3::Dot(u, u);
    float c2 = 2.0F / Vector3::Dot(v, v);
    float c3 = c1 * c2 * Vector3::Dot(u, v);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) {
        m[i][j] = -c1 * u[i] * u[j] - c2 * v[i] * v[j] + c3 * v[i] * u[j];
      }
      m[i][i] += 1.0F;
    }
  } else {
    Vector3 c = Vector3::Cross(from, to);
    float h = 1.0F / (1.0F + e);
    float hvx = h * c.x;
    float hvz = h * c.z;
    float hvxy = hvx * c.y;
    float hvxz = hvx * c.z;
    float hvyz = hvz * c.y;
    m[0][0] = e + hvx * c.x;
    m[0][1] = hvxy - c.z;
    m[0][2] = hvxz + c.y;
    m[1][0] = hvxy + c.z;
    m[1][1] = e + h * c.y * c.y;
    m[1][2] = hvyz - c.x;
    m[2][0] = hvxz - c.y;
    m[2][1] = hvyz + c.x;
    m[2][2] = e + hvz * c.z;
  }
  return math_detail::MatrixToQuaternion(m);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  float dot = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0F);
  return IsEqualUsingDot(dot) ? 0.0F : Mathf::Acos(dot) * 2.0F * Mathf::Rad2Deg;
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  float mag = Mathf::Sqrt(Dot(q, q));
  if (mag < Mathf::Epsilon) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float dot = Dot(a, b);
  // Take the shorter arc: b and -b are the same rotation.
  Quaternion end = b;
  if (dot < 0.0F) {
    dot = -dot;
    end = {-b.x, -b.y, -b.z, -b.w};
  }
  if (dot < 0.95F) {
    float angle = Mathf::Acos(dot);
    float invSin = 1.0F / Mathf::Sin(angle);
    float sinT = Mathf::Sin(angle * t);
    float sinOneMinusT = Mathf::Sin(angle * (1.0F - t));
    return {
        (a.x * sinOneMinusT + end.x * sinT) * invSin, (a.y * sinOneMinusT + end.y * sinT) * invSin,
        (a.z * sinOneMinusT + end.z * sinT) * invSin, (a.w * sinOneMinusT + end.w * sinT) * invSin};
  }
  // Nearly the same rotation: the normalised lerp is accurate and avoids dividing by ~0.
  return LerpUnclamped(a, end, t);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion r;
  if (Dot(a, b) < 0.0F) {
    r = {a.x + t * (-b.x - a.x), a.y + t * (-b.y - a.y), a.z + t * (-b.z - a.z),
         a.w + t * (-b.w - a.w)};
  } else {
    r = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z),
         a.w + t * (b.w - a.w)};
  }
  return Normalize(r);
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0F) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0F, maxDegreesDelta / angle));
}

}  // namespace engine
