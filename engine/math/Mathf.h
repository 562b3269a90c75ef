#pragma once
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

namespace math_detail {
// Float-to-int conversion as the scripting runtime does it on x86: truncation toward zero, and
// the "integer indefinite" value (INT32_MIN) for NaN and anything out of range instead of UB.
constexpr int32_t TruncateToInt32(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Two's-complement wrapping arithmetic, as unchecked integer arithmetic in the scripting runtime.
constexpr int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
constexpr int32_t WrapMul(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
constexpr int32_t WrapNeg(int32_t a) { return static_cast<int32_t>(0u - static_cast<uint32_t>(a)); }
// Truncating division; INT32_MIN / -1 wraps. Division by zero is a programming error.
int32_t CheckedDiv(int32_t a, int32_t b);
}  // namespace math_detail

// Single-precision maths helpers with the scripting engine's exact semantics.
struct Mathf {
  Mathf() = delete;

  static constexpr float PI = 3.14159274F;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI * 2.0F / 360.0F;
  static constexpr float Rad2Deg = 1.0F / Deg2Rad;
  // The smallest positive denormal, not the machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // --- plain functions (evaluated in double, then narrowed, like the runtime) ----------------
  static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
  static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
  static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
  static float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
  static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
  static float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
  static float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
  }
  static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
  static float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
  }
  static float Exp(float power) { return static_cast<float>(std::exp(static_cast<double>(power))); }
  static float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
  static float Log(float f, float p) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
  }
  static float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Round half to even; keeps the sign of zero (-0.5 gives -0).
  static float Round(float f);

  static constexpr float Abs(float f) { return f < 0.0F ? -f : (f == 0.0F ? 0.0F : f); }
  // INT32_MIN stays INT32_MIN (wraps) rather than overflowing.
  static constexpr int32_t Abs(int32_t value) {
    return value < 0 ? math_detail::WrapNeg(value) : value;
  }

  static int32_t RoundToInt(float f) { return math_detail::TruncateToInt32(Round(f)); }
  static int32_t FloorToInt(float f) { return math_detail::TruncateToInt32(std::floor(f)); }
  static int32_t CeilToInt(float f) { return math_detail::TruncateToInt32(std::ceil(f)); }

  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  // Empty lists give 0.
  static constexpr float Min(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0F;
    float m = *values.begin();
    for (float v : values) {
      if (v < m) m = v;
    }
    return m;
  }
  static constexpr float Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0F;
    float m = *values.begin();
    for (float v : values) {
      if (v > m) m = v;
    }
    return m;
  }
  static constexpr int32_t Min(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t m = *values.begin();
    for (int32_t v : values) {
      if (v < m) m = v;
    }
    return m;
  }
  static constexpr int32_t Max(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t m = *values.begin();
    for (int32_t v : values) {
      if (v > m) m = v;
    }
    return m;
  }

  // 1 for zero and positives, -1 for negatives (and NaN).
  static constexpr float Sign(float f) { return f >= 0.0F ? 1.0F : -1.0F; }

  static constexpr float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static constexpr float Clamp01(float value) { return Clamp(value, 0.0F, 1.0F); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // 0 when a == b.
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0F;
  }
  // Never overshoots the target; a negative maxDelta moves away from it.
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0F * t * t * t + 3.0F * t * t;
    return to * t + from * (1.0F - t);
  }

  static constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001F * Max(Abs(a), Abs(b)), Epsilon * 8.0F);
  }

  // t wrapped into [0, length].
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0F, length);
  }
  // Bounces t between 0 and length.
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0F);
    return length - Abs(t - length);
  }
  // Shortest difference between two angles in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0F);
    if (delta > 180.0F) delta -= 360.0F;
    return delta;
  }
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0F);
    if (delta > 180.0F) delta -= 360.0F;
    return a + delta * Clamp01(t);
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta);

  // Critically damped spring towards target. The frame time is passed in explicitly.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
  }
  static float SmoothDampAngle(float current, float target, float& currentVelocity,
                               float smoothTime, float maxSpeed, float deltaTime);

  // Values are taken as unsigned 32-bit, like the engine does: NextPowerOfTwo(0) is 0 and
  // IsPowerOfTwo(0) is true.
  static constexpr int32_t NextPowerOfTwo(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 16;
    v |= v >> 8;
    v |= v >> 4;
    v |= v >> 2;
    v |= v >> 1;
    return static_cast<int32_t>(v + 1u);
  }
  static constexpr int32_t ClosestPowerOfTwo(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    uint32_t next = static_cast<uint32_t>(NextPowerOfTwo(value));
    uint32_t prev = next >> 1;
    return static_cast<int32_t>(v - prev < next - v ? prev : next);
  }
  static constexpr bool IsPowerOfTwo(int32_t value) {
    uint32_t v = static_cast<uint32_t>(value);
    return (v & (v - 1u)) == 0;
  }
};

}  // namespace engine
