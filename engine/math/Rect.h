/*
 * Stores a 2D rectangle as one corner plus a size and derives the far edges on demand as x + width
 * and y + height. Edge setters rewrite corner and size together, while the position and center
 * setters shift the whole rectangle. The containment and overlap tests compare these derived edges
 * and expect sizes that are not negative, unless the caller passes allowInverse.
 */
#pragma once
#include <ostream>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Axis-aligned 2D rectangle from (x, y) with a width and height (which may be negative).
// Equality is exact.
struct Rect {
  float x = 0.0F;
  float y = 0.0F;
  float width = 0.0F;
  float height = 0.0F;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height)
      : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;

  // The arguments are not sorted: (1, 2, 4, 6) gives width 3 and height 4, while swapped edges
  // give a negative size.
  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr void Set(float newX, float newY, float newWidth, float newHeight) {
    x = newX;
    y = newY;
    width = newWidth;
    height = newHeight;
  }

  // --- edges: setting one edge keeps the opposite one where it was -----------------------------
  constexpr float XMin() const { return x; }
  constexpr void SetXMin(float value) {
    // XMax() is computed from x, so it must be read before x changes. With x = 2 and width = 3,
    // SetXMin(4) keeps the right edge at 5 and leaves width 1; SetXMin(6) leaves width -1.
    float oldXMax = XMax();
    x = value;
    width = oldXMax - x;
  }
  constexpr float YMin() const { return y; }
  constexpr void SetYMin(float value) {
    float oldYMax = YMax();
    y = value;
    height = oldYMax - y;
  }
  constexpr float XMax() const { return width + x; }
  constexpr void SetXMax(float value) { width = value - x; }
  constexpr float YMax() const { return height + y; }
  constexpr void SetYMax(float value) { height = value - y; }

  constexpr Vector2 Position() const { return {x, y}; }
  constexpr void SetPosition(const Vector2& value) {
    x = value.x;
    y = value.y;
  }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr void SetSize(const Vector2& value) {
    width = value.x;
    height = value.y;
  }
  constexpr Vector2 Center() const { return {x + width / 2.0F, y + height / 2.0F}; }
  // Moves the rectangle; the size stays.
  constexpr void SetCenter(const Vector2& value) {
    x = value.x - width / 2.0F;
    y = value.y - height / 2.0F;
  }
  constexpr Vector2 Min() const { return {XMin(), YMin()}; }
  // Resizes rather than moves: the max corner stays put, unlike with SetPosition.
  constexpr void SetMin(const Vector2& value) {
    SetXMin(value.x);
    SetYMin(value.y);
  }
  constexpr Vector2 Max() const { return {XMax(), YMax()}; }
  constexpr void SetMax(const Vector2& value) {
    SetXMax(value.x);
    SetYMax(value.y);
  }

  // --- tests ----------------------------------------------------------------------------------
  // Min edges inclusive, max edges exclusive.
  constexpr bool Contains(const Vector2& point) const {
    // A width or height of zero or less leaves no value that passes both comparisons, so the
    // result is false.
    return point.x >= XMin() && point.x < XMax() && point.y >= YMin() && point.y < YMax();
  }
  // z is ignored.
  constexpr bool Contains(const Vector3& point) const {
    return Contains(Vector2{point.x, point.y});
  }
  // With allowInverse, a negative width or height counts from the other side.
  constexpr bool Contains(const Vector3& point, bool allowInverse) const {
    if (!allowInverse) return Contains(point);
    // On an inverted axis XMin() is the larger number and stays the inclusive end: x = 4 with
    // width = -2 accepts 4 down to, but not including, 2.
    bool xAxis = (width < 0.0F && point.x <= XMin() && point.x > XMax()) ||
                 (width >= 0.0F && point.x >= XMin() && point.x < XMax());
    bool yAxis = (height < 0.0F && point.y <= YMin() && point.y > YMax()) ||
                 (height >= 0.0F && point.y >= YMin() && point.y < YMax());
    return xAxis && yAxis;
  }
  // Touching edges do not overlap.
  constexpr bool Overlaps(const Rect& other) const {
    // A zero-width rectangle strictly inside another can still overlap it: at x = 2 against 0 to
    // 4, both 4 > 2 and 0 < 2 hold.
    return other.XMax() > XMin() && other.XMin() < XMax() && other.YMax() > YMin() &&
           other.YMin() < YMax();
  }
  constexpr bool Overlaps(const Rect& other, bool allowInverse) const {
    if (!allowInverse) return Overlaps(other);
    return OrderMinMax(*this).Overlaps(OrderMinMax(other));
  }

 private:
  // Works on a copy, so the caller's rectangle keeps its sign. For x = 4, width = -2: temp holds
  // 4, SetXMin(2) gives width 0, then SetXMax(4) gives width 2.
  static constexpr Rect OrderMinMax(Rect rect) {
    if (rect.XMin() > rect.XMax()) {
      float temp = rect.XMin();
      rect.SetXMin(rect.XMax());
      rect.SetXMax(temp);
    }
    if (rect.YMin() > rect.YMax()) {
      float temp = rect.YMin();
      rect.SetYMin(rect.YMax());
      rect.SetYMax(temp);
    }
    return rect;
  }
};

inline constexpr Rect Rect::zero{0.0F, 0.0F, 0.0F, 0.0F};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height
            << ')';
}

}  // namespace engine
