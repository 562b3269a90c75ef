/*
 * Stores an axis-aligned box as centre and extents and derives the rest from these two. Size, Min
 * and Max are computed on each call; the corner setters and both Encapsulate methods go through
 * SetMinMax, which turns corners back into the stored form.
 */
#pragma once
#include <ostream>

#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned bounding box kept as centre and half-size (extents).
class Bounds {
 public:
  constexpr Bounds() = default;
  // Takes the full size: 4 on an axis is stored as extent 2.
  constexpr Bounds(const Vector3& center, const Vector3& size)
      : center_(center), extents_(size * 0.5F) {}

  constexpr const Vector3& Center() const { return center_; }
  constexpr void SetCenter(const Vector3& value) { center_ = value; }
  constexpr const Vector3& Extents() const { return extents_; }
  constexpr void SetExtents(const Vector3& value) { extents_ = value; }
  constexpr Vector3 Size() const { return extents_ * 2.0F; }
  constexpr void SetSize(const Vector3& value) { extents_ = value * 0.5F; }
  constexpr Vector3 Min() const { return center_ - extents_; }
  // Keeps max.
  constexpr void SetMin(const Vector3& value) { SetMinMax(value, Max()); }
  constexpr Vector3 Max() const { return center_ + extents_; }
  // Keeps min.
  constexpr void SetMax(const Vector3& value) { SetMinMax(Min(), value); }
  // The extents come first because the centre is built from them: x from 0 to 4 gives extent 2 and
  // centre 2. Corners are not sorted; a min above max gives a negative extent, and Contains is
  // then false for every point.
  constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
    extents_ = (max - min) * 0.5F;
    center_ = min + extents_;
  }

  // Faces count as inside.
  constexpr bool Contains(const Vector3& point) const {
    Vector3 min = Min();
    Vector3 max = Max();
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y &&
           point.z >= min.z && point.z <= max.z;
  }
  // Touching boxes intersect.
  constexpr bool Intersects(const Bounds& other) const {
    // The boxes must overlap on all three axes; a gap on one is enough to part them.
    Vector3 min = Min();
    Vector3 max = Max();
    Vector3 otherMin = other.Min();
    Vector3 otherMax = other.Max();
    return min.x <= otherMax.x && max.x >= otherMin.x && min.y <= otherMax.y &&
           max.y >= otherMin.y && min.z <= otherMax.z && max.z >= otherMin.z;
  }
  // Grows to include the point.
  constexpr void Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  constexpr void Encapsulate(const Bounds& other) {
    // Two opposite corners are enough, since an axis-aligned box that holds both holds all of
    // other.
    Encapsulate(other.center_ - other.extents_);
    Encapsulate(other.center_ + other.extents_);
  }
  // Grows the size by amount on every axis.
  constexpr void Expand(float amount) { extents_ += Vector3{amount, amount, amount} * 0.5F; }
  // Half goes to each side: an amount of 2 moves both faces out by 1.
  constexpr void Expand(const Vector3& amount) { extents_ += amount * 0.5F; }

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center_ == b.center_ && a.extents_ == b.extents_;
  }
  friend constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

 private:
  Vector3 center_;
  Vector3 extents_;
};

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "Center: " << b.Center() << ", Extents: " << b.Extents();
}

}  // namespace engine
