/*
 * Builds, applies, inverts and decomposes 4x4 transforms for column vectors. TRS starts from the
 * rotation matrix and works scale and position into it, while LossyScale and Rotation recover the
 * parts from the columns. Those two must treat mirroring alike: both test the sign of the upper
 * 3x3 determinant and put the flip on x. Inversion reports failure by returning the zero matrix,
 * whereas a bad row or column index throws.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

namespace {

Vector3 Column3(const Matrix4x4& m, int index) {
  Vector4 c = m.GetColumn(index);
  return {c.x, c.y, c.z};
}

// Determinant of the upper-left 3x3 part. It is negative when the basis columns mirror, which
// column lengths alone cannot reveal.
float Determinant3x3(const Matrix4x4& m) {
  return m.m00 * (m.m11 * m.m22 - m.m12 * m.m21) - m.m01 * (m.m10 * m.m22 - m.m12 * m.m20) +
         m.m02 * (m.m10 * m.m21 - m.m11 * m.m20);
}

// Any unit vector perpendicular to v (v is a unit vector).
Vector3 AnyPerpendicular(const Vector3& v) {
  // The cross product shrinks to zero as its inputs line up, so a v lying close to the x axis is
  // paired with a different helper axis.
  Vector3 other = Mathf::Abs(v.x) < 0.9F ? Vector3::right : Vector3::up;
  return Vector3::Cross(v, other).Normalized();
}

}  // namespace

Vector4 Matrix4x4::GetColumn(int index) const {
  switch (index) {
    case 0: return {m00, m10, m20, m30};
    case 1: return {m01, m11, m21, m31};
    case 2: return {m02, m12, m22, m32};
    case 3: return {m03, m13, m23, m33};
    default: throw std::out_of_range("Invalid column index!");
  }
}

Vector4 Matrix4x4::GetRow(int index) const {
  switch (index) {
    case 0: return {m00, m01, m02, m03};
    case 1: return {m10, m11, m12, m13};
    case 2: return {m20, m21, m22, m23};
    case 3: return {m30, m31, m32, m33};
    default: throw std::out_of_range("Invalid row index!");
  }
}

void Matrix4x4::SetColumn(int index, const Vector4& column) {
  // Checked up front so that the message names the column; operator() would report just a bad
  // matrix index.
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid column index!");
  (*this)(0, index) = column.x;
  (*this)(1, index) = column.y;
  (*this)(2, index) = column.z;
  (*this)(3, index) = column.w;
}

void Matrix4x4::SetRow(int index, const Vector4& row) {
  if (index < 0 || index >= 4) throw std::out_of_range("Invalid row index!");
  (*this)(index, 0) = row.x;
  (*this)(index, 1) = row.y;
  (*this)(index, 2) = row.z;
  (*this)(index, 3) = row.w;
}

Matrix4x4 Matrix4x4::Translate(const Vector3& vector) {
  Matrix4x4 m = identity;
  m.m03 = vector.x;
  m.m13 = vector.y;
  m.m23 = vector.z;
  return m;
}

// Expects a unit quaternion, since the formula does not divide by its length. A quarter turn about
// z has z = w = 0.7071, so zz and wz are both 1; that gives m00 = 0, m10 = 1 and m01 = -1, and the
// x axis lands on y.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q) {
  float x = q.x * 2.0F;
  float y = q.y * 2.0F;
  float z = q.z * 2.0F;
  float xx = q.x * x;
  float yy = q.y * y;
  float zz = q.z * z;
  float xy = q.x * y;
  float xz = q.x * z;
  float yz = q.y * z;
  float wx = q.w * x;
  float wy = q.w * y;
  float wz = q.w * z;

  Matrix4x4 m;
  m.m00 = 1.0F - (yy + zz);
  m.m10 = xy + wz;
  m.m20 = xz - wy;
  m.m01 = xy - wz;
  m.m11 = 1.0F - (xx + zz);
  m.m21 = yz + wx;
  m.m02 = xz + wy;
  m.m12 = yz - wx;
  m.m22 = 1.0F - (xx + yy);
  // A default-constructed matrix is all zeros, so the corner has to be set for the bottom row to
  // read 0, 0, 0, 1.
  m.m33 = 1.0F;
  return m;
}

Matrix4x4 Matrix4x4::Scale(const Vector3& vector) {
  Matrix4x4 m;
  m.m00 = vector.x;
  m.m11 = vector.y;
  m.m22 = vector.z;
  m.m33 = 1.0F;
  return m;
}

Matrix4x4 Matrix4x4::TRS(const Vector3& position, const Quaternion& rotation,
                         const Vector3& scale) {
  // Multiplying each rotation column by one scale factor equals Rotate * Scale, and filling the
  // last column equals a Translate on the left. Points are therefore scaled first, then rotated,
  // then moved, without two full matrix products.
  Matrix4x4 m = Rotate(rotation);
  m.m00 *= scale.x;
  m.m10 *= scale.x;
  m.m20 *= scale.x;
  m.m01 *= scale.y;
  m.m11 *= scale.y;
  m.m21 *= scale.y;
  m.m02 *= scale.z;
  m.m12 *= scale.z;
  m.m22 *= scale.z;
  m.m03 = position.x;
  m.m13 = position.y;
  m.m23 = position.z;
  return m;
}

Vector3 Matrix4x4::MultiplyPoint(const Vector3& p) const {
  float x = m00 * p.x + m01 * p.y + m02 * p.z + m03;
  float y = m10 * p.x + m11 * p.y + m12 * p.z + m13;
  float z = m20 * p.x + m21 * p.y + m22 * p.z + m23;
  float w = m30 * p.x + m31 * p.y + m32 * p.z + m33;
  // With a bottom row of 0, 0, 0, 1 w is 1 and the divide changes nothing. A w of 0 gives infinite
  // or NaN components.
  w = 1.0F / w;
  return {x * w, y * w, z * w};
}

Vector3 Matrix4x4::MultiplyPoint3x4(const Vector3& p) const {
  return {m00 * p.x + m01 * p.y + m02 * p.z + m03, m10 * p.x + m11 * p.y + m12 * p.z + m13,
          m20 * p.x + m21 * p.y + m22 * p.z + m23};
}

// The last column is left out, so translation does not affect directions. The result keeps any
// scaling and is not normalised.
Vector3 Matrix4x4::MultiplyVector(const Vector3& v) const {
  return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
          m20 * v.x + m21 * v.y + m22 * v.z};
}

Matrix4x4 Matrix4x4::Transpose() const {
  Matrix4x4 t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) t(c, r) = (*this)(r, c);
  }
  return t;
}

float Matrix4x4::Determinant() const {
  double a[4][4];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) a[r][c] = (*this)(r, c);
  }
  // s0 to s5 are the 2x2 determinants of the top two rows, c0 to c5 those of the bottom two, for
  // column pairs 01, 02, 03, 12, 13 and 23. Each s is multiplied by the c of the two remaining
  // columns, so the indices in a product add up to 5. For Scale(2, 3, 4), s0 = 6 and c5 = 4 give
  // 24.
  double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  return static_cast<float>(s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0);
}

Matrix4x4 Matrix4x4::Inverse() const {
  // Cofactor expansion by 2x2 sub-determinants, in double to keep near-singular inputs sane.
  double a[4][4];
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) a[r][c] = (*this)(r, c);
  }
  double s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  double s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  double s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  double s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  double s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  double s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  double c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  double c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  double c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  double c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  double c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  double c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Catches only an exactly zero or non-finite determinant. Nearly singular matrices continue, and
  // the check after narrowing to float rejects those whose entries overflow.
  if (det == 0.0 || !std::isfinite(det)) return zero;
  double inv = 1.0 / det;

  double b[4][4];
  // b is the transposed cofactor matrix divided by the determinant. The first two columns use the
  // c terms and the last two the s terms. For Scale(2, 3, 4), b[0][0] is 3 * 4 / 24 = 0.5.
  b[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * inv;
  b[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * inv;
  b[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * inv;
  b[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * inv;
  b[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * inv;
  b[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * inv;
  b[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * inv;
  b[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * inv;
  b[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * inv;
  b[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * inv;
  b[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * inv;
  b[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * inv;
  b[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * inv;
  b[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * inv;
  b[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * inv;
  b[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * inv;

  Matrix4x4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      float value = static_cast<float>(b[r][c]);
      // Too close to singular for float: the inverse does not exist in our precision.
      if (!std::isfinite(value)) return zero;
      result(r, c) = value;
    }
  }
  return result;
}

// Compares exactly, unlike operator==, so a matrix with slight rounding error is not reported as
// identity.
bool Matrix4x4::IsIdentity() const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if ((*this)(r, c) != (r == c ? 1.0F : 0.0F)) return false;
    }
  }
  return true;
}

Vector3 Matrix4x4::LossyScale() const {
  Vector3 scale{Column3(*this, 0).Magnitude(), Column3(*this, 1).Magnitude(),
                Column3(*this, 2).Magnitude()};
  // Lengths lose the sign, and the determinant shows only whether the number of flipped axes is
  // odd. A scale of (1, -1, 1) reads back as (-1, 1, 1), with Rotation supplying a half turn about
  // z; (-1, -1, 1) reads back as (1, 1, 1).
  if (Determinant3x3(*this) < 0.0F) scale.x = -scale.x;
  return scale;
}

Quaternion Matrix4x4::Rotation() const {
  Vector3 c0 = Column3(*this, 0);
  Vector3 c1 = Column3(*this, 1);
  Vector3 c2 = Column3(*this, 2);
  // A quaternion cannot express mirroring, so x is flipped here to match the negative x from
  // LossyScale.
  if (Determinant3x3(*this) < 0.0F) c0 = -c0;

  // Gram-Schmidt, tolerating zero-scaled axes by rebuilding them from the others.
  Vector3 xAxis = c0.Normalized();
  if (xAxis == Vector3::zero) xAxis = Vector3::Cross(c1, c2).Normalized();
  if (xAxis == Vector3::zero) {
    // Reached when x has no direction and c1 and c2 are parallel or zero. One surviving column
    // still fixes part of the rotation; with none left, identity is returned.
    Vector3 known = c1 != Vector3::zero ? c1.Normalized() : c2.Normalized();
    if (known == Vector3::zero) return Quaternion::identity;
    xAxis = AnyPerpendicular(known);
  }
  // Removes the part of c1 that lies along x, so a sheared matrix still yields perpendicular axes.
  // With x = (1, 0, 0), a c1 of (1, 1, 0) becomes (0, 1, 0).
  Vector3 yAxis = (c1 - xAxis * Vector3::Dot(xAxis, c1)).Normalized();
  if (yAxis == Vector3::zero) yAxis = Vector3::Cross(c2, xAxis).Normalized();
  if (yAxis == Vector3::zero) yAxis = AnyPerpendicular(xAxis);
  // Derived from x and y rather than read from c2, which makes the three axes a proper rotation
  // with no mirroring.
  Vector3 zAxis = Vector3::Cross(xAxis, yAxis);

  const float m[3][3] = {
      {xAxis.x, yAxis.x, zAxis.x}, {xAxis.y, yAxis.y, zAxis.y}, {xAxis.z, yAxis.z, zAxis.z}};
  return math_detail::MatrixToQuaternion(m);
}

// With column vectors the right-hand matrix acts first: (lhs * rhs) * v equals lhs * (rhs * v),
// apart from rounding.
Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  Matrix4x4 result;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      result(r, c) = lhs(r, 0) * rhs(0, c) + lhs(r, 1) * rhs(1, c) + lhs(r, 2) * rhs(2, c) +
                     lhs(r, 3) * rhs(3, c);
    }
  }
  return result;
}

Vector4 operator*(const Matrix4x4& lhs, const Vector4& v) {
  return {lhs.m00 * v.x + lhs.m01 * v.y + lhs.m02 * v.z + lhs.m03 * v.w,
          lhs.m10 * v.x + lhs.m11 * v.y + lhs.m12 * v.z + lhs.m13 * v.w,
          lhs.m20 * v.x + lhs.m21 * v.y + lhs.m22 * v.z + lhs.m23 * v.w,
          lhs.m30 * v.x + lhs.m31 * v.y + lhs.m32 * v.z + lhs.m33 * v.w};
}

bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs) {
  for (int c = 0; c < 4; ++c) {
    if (lhs.GetColumn(c) != rhs.GetColumn(c)) return false;
  }
  return true;
}

std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
  for (int r = 0; r < 4; ++r) {
    Vector4 row = m.GetRow(r);
    // The newline goes before each row except the first, so the output has no trailing line break.
    os << (r == 0 ? "" : "\n") << row.x << '\t' << row.y << '\t' << row.z << '\t' << row.w;
  }
  return os;
}

}  // namespace engine
