#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

// 4x4 transform matrix acting on column vectors. Stored column-major; mRC is row R, column C.
// A default-constructed matrix is all zeros, like the engine's; use `identity`.
struct Matrix4x4 {
  float m00 = 0.0F, m10 = 0.0F, m20 = 0.0F, m30 = 0.0F;
  float m01 = 0.0F, m11 = 0.0F, m21 = 0.0F, m31 = 0.0F;
  float m02 = 0.0F, m12 = 0.0F, m22 = 0.0F, m32 = 0.0F;
  float m03 = 0.0F, m13 = 0.0F, m23 = 0.0F, m33 = 0.0F;

  constexpr Matrix4x4() = default;
  constexpr Matrix4x4(const Vector4& column0, const Vector4& column1, const Vector4& column2,
                      const Vector4& column3)
      : m00(column0.x),
        m10(column0.y),
        m20(column0.z),
        m30(column0.w),
        m01(column1.x),
        m11(column1.y),
        m21(column1.z),
        m31(column1.w),
        m02(column2.x),
        m12(column2.y),
        m22(column2.z),
        m32(column2.w),
        m03(column3.x),
        m13(column3.y),
        m23(column3.z),
        m33(column3.w) {}

  static const Matrix4x4 zero;
  static const Matrix4x4 identity;

  // --- element access -------------------------------------------------------------------------
  // Column-major index 0..15.
  float& operator[](int index) {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return this->*kElements[index];
  }
  float operator[](int index) const {
    if (index < 0 || index >= 16) throw std::out_of_range("Invalid matrix index!");
    return this->*kElements[index];
  }
  float& operator()(int row, int column) {
    if (row < 0 || row >= 4 || column < 0 || column >= 4) {
      throw std::out_of_range("Invalid matrix index!");
    }
    return this->*kElements[row + column * 4];
  }
  float operator()(int row, int column) const {
    if (row < 0 || row >= 4 || column < 0 || column >= 4) {
      throw std::out_of_range("Invalid matrix index!");
    }
    return this->*kElements[row + column * 4];
  }
  Vector4 GetColumn(int index) const;
  Vector4 GetRow(int index) const;
  void SetColumn(int index, const Vector4& column);
  void SetRow(int index, const Vector4& row);

  // --- makers ---------------------------------------------------------------------------------
  // Translation * Rotation * Scale.
  static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
  void SetTRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    *this = TRS(position, rotation, scale);
  }
  static Matrix4x4 Translate(const Vector3& vector);
  static Matrix4x4 Rotate(const Quaternion& q);
  static Matrix4x4 Scale(const Vector3& vector);

  // --- transforming ---------------------------------------------------------------------------
  // Full transform with the projective divide.
  Vector3 MultiplyPoint(const Vector3& point) const;
  // Affine transform, ignoring the bottom row.
  Vector3 MultiplyPoint3x4(const Vector3& point) const;
  // Direction: the upper 3x3 only.
  Vector3 MultiplyVector(const Vector3& vector) const;

  // --- derived --------------------------------------------------------------------------------
  // The zero matrix when this one is singular.
  Matrix4x4 Inverse() const;
  static Matrix4x4 Inverse(const Matrix4x4& m) { return m.Inverse(); }
  Matrix4x4 Transpose() const;
  static Matrix4x4 Transpose(const Matrix4x4& m) { return m.Transpose(); }
  float Determinant() const;
  static float Determinant(const Matrix4x4& m) { return m.Determinant(); }
  bool IsIdentity() const;

  // Decomposition of a TRS matrix.
  Vector3 GetPosition() const { return {m03, m13, m23}; }
  // The rotation part with scale (and a mirroring, folded into x) taken out.
  Quaternion Rotation() const;
  // Lengths of the basis columns; x is negative when the matrix mirrors.
  Vector3 LossyScale() const;

 private:
  // Column-major order of the fields, without pointer arithmetic across members.
  static constexpr float Matrix4x4::*kElements[16] = {
      &Matrix4x4::m00, &Matrix4x4::m10, &Matrix4x4::m20, &Matrix4x4::m30,
      &Matrix4x4::m01, &Matrix4x4::m11, &Matrix4x4::m21, &Matrix4x4::m31,
      &Matrix4x4::m02, &Matrix4x4::m12, &Matrix4x4::m22, &Matrix4x4::m32,
      &Matrix4x4::m03, &Matrix4x4::m13, &Matrix4x4::m23, &Matrix4x4::m33};
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity{
    Vector4{1.0F, 0.0F, 0.0F, 0.0F}, Vector4{0.0F, 1.0F, 0.0F, 0.0F},
    Vector4{0.0F, 0.0F, 1.0F, 0.0F}, Vector4{0.0F, 0.0F, 0.0F, 1.0F}};

Matrix4x4 operator*(const Matrix4x4& lhs, const Matrix4x4& rhs);
Vector4 operator*(const Matrix4x4& lhs, const Vector4& vector);
// Equal when every column compares equal as a Vector4 (approximately).
bool operator==(const Matrix4x4& lhs, const Matrix4x4& rhs);
inline bool operator!=(const Matrix4x4& lhs, const Matrix4x4& rhs) { return !(lhs == rhs); }
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m);

}  // namespace engine
