/*
 * Holds a float colour and a byte colour with the conversions between them. Color works in floats
 * and its operators do not clamp; Color32 computes in float and stores the low byte of the integer
 * result. Going from Color to Color32 clamps and rounds, while Color32's interpolation truncates.
 * Both conversion constructors are explicit, so a change of precision shows at the call.
 */
#pragma once
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Color's constructor takes it by reference before it is defined.
struct Color32;

// RGBA colour with float channels, nominally 0..1 (HDR values above 1 are allowed).
// Equality is approximate, as for Vector4.
struct Color {
  // A default colour is transparent black, the same as clear, not opaque black.
  float r = 0.0F;
  float g = 0.0F;
  float b = 0.0F;
  float a = 0.0F;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
  // Opaque.
  constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0F) {}
  // Channel / 255. Defined below Color32.
  explicit constexpr Color(const Color32& c);

  // Only declared here, since Color is still incomplete inside its own body; the constexpr
  // definitions follow the class.
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color white;
  static const Color black;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color grey;
  static const Color clear;

  // An index outside 0 to 3 throws; in a constant expression it fails to compile instead.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return r;
      case 1: return g;
      case 2: return b;
      case 3: return a;
      default: throw std::out_of_range("Invalid Color index!");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return r;
      case 1: return g;
      case 2: return b;
      case 3: return a;
      default: throw std::out_of_range("Invalid Color index!");
    }
  }

  // Perceived brightness.
  constexpr float Grayscale() const { return 0.299F * r + 0.587F * g + 0.114F * b; }
  // Alpha does not count; an HDR colour can give more than 1.
  constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }

  static constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  // t is not clamped and extrapolates: 0.2 to 0.6 at t = 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
  }

  // H, S, V in 0..1 (H = 1 wraps to red). Without hdr the channels are clamped to 0..1.
  // Alpha is 1. H outside [-1/6, 7/6) gives black, as in the engine.
  static Color HSVToRGB(float h, float s, float v, bool hdr = true);
  // Alpha is not read. Greys and black have no hue to report and give h = 0 and s = 0.
  static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
};

inline constexpr Color Color::red{1.0F, 0.0F, 0.0F, 1.0F};
inline constexpr Color Color::green{0.0F, 1.0F, 0.0F, 1.0F};
inline constexpr Color Color::blue{0.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::white{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::black{0.0F, 0.0F, 0.0F, 1.0F};
// The engine's yellow is slightly warm, not (1, 1, 0).
inline constexpr Color Color::yellow{1.0F, 235.0F / 255.0F, 4.0F / 255.0F, 1.0F};
inline constexpr Color Color::cyan{0.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Color Color::magenta{1.0F, 0.0F, 1.0F, 1.0F};
inline constexpr Color Color::gray{0.5F, 0.5F, 0.5F, 1.0F};
inline constexpr Color Color::grey{0.5F, 0.5F, 0.5F, 1.0F};
inline constexpr Color Color::clear{0.0F, 0.0F, 0.0F, 0.0F};

// Alpha takes part in all the arithmetic and nothing is clamped: white + white is 2 in all four
// channels.
constexpr Color operator+(const Color& x, const Color& y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too: red * 0.5F has alpha 0.5 as well as a darker red.
constexpr Color operator*(const Color& c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
constexpr Color operator*(float d, const Color& c) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
constexpr Color operator/(const Color& c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
constexpr Color& operator+=(Color& x, const Color& y) { return x = x + y; }
constexpr Color& operator-=(Color& x, const Color& y) { return x = x - y; }
constexpr Color& operator*=(Color& x, const Color& y) { return x = x * y; }
constexpr Color& operator*=(Color& x, float d) { return x = x * d; }
constexpr Color& operator/=(Color& x, float d) { return x = x / d; }

// Approximate equality is not transitive, so it does not suit an exact hash or a lookup key.
constexpr bool operator==(const Color& x, const Color& y) { return x.ToVector4() == y.ToVector4(); }
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

inline std::ostream& operator<<(std::ostream& os, const Color& c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}

// RGBA colour with byte channels.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  // Each channel is Round(Clamp01(c) * 255), half to even; NaN gives 0.
  explicit Color32(const Color& c)
      : r(FromUnit(c.r)), g(FromUnit(c.g)), b(FromUnit(c.b)), a(FromUnit(c.a)) {}

  constexpr uint8_t& operator[](int index) {
    switch (index) {
      case 0: return r;
      case 1: return g;
      case 2: return b;
      case 3: return a;
      default: throw std::out_of_range("Invalid Color32 index!");
    }
  }
  constexpr uint8_t operator[](int index) const {
    switch (index) {
      case 0: return r;
      case 1: return g;
      case 2: return b;
      case 3: return a;
      default: throw std::out_of_range("Invalid Color32 index!");
    }
  }

  // With t in 0..1 each channel stays between its two ends, so nothing wraps.
  static Color32 Lerp(const Color32& from, const Color32& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
  }
  // Channels are truncated, and wrap modulo 256 when t leaves [0, 1], as the engine's byte casts.
  static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t) {
    return {Channel(from.r, to.r, t), Channel(from.g, to.g, t), Channel(from.b, to.b, t),
            Channel(from.a, to.a, t)};
  }

  // Exact, unlike Color's.
  friend constexpr bool operator==(const Color32&, const Color32&) = default;

 private:
  // The clamp keeps the product in 0..255, so the mask cuts nothing off: 0.5 gives 127.5, rounded
  // to 128.
  static uint8_t FromUnit(float value) {
    return static_cast<uint8_t>(
        math_detail::TruncateToInt32(Mathf::Round(Mathf::Clamp01(value) * 255.0F)) & 0xFF);
  }
  // to - from is an int and may be negative: 200 to 100 at t = 0.25 gives 175. 0 to 255 at 0.5
  // gives 127.5, cut to 127. 0 to 200 at 1.5 gives 300, and 300 & 0xFF is 44.
  static uint8_t Channel(uint8_t from, uint8_t to, float t) {
    float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    return static_cast<uint8_t>(math_detail::TruncateToInt32(value) & 0xFF);
  }
};

// Stands here because it reads Color32's fields. A byte survives the trip to Color and back, as
// the rounding takes up the float error: 51 becomes 0.2, then 51 again.
constexpr Color::Color(const Color32& c)
    : r(c.r / 255.0F), g(c.g / 255.0F), b(c.b / 255.0F), a(c.a / 255.0F) {}

// The casts print numbers; a uint8_t would go out as a character.
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
  return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a)
            << ')';
}

}  // namespace engine
