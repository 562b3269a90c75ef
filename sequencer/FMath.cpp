/*
 * Computes single-precision easings, Bezier and Catmull-Rom curves and an HSV conversion. The
 * typed tweens look their easing up through Callback, whose table is indexed by the enum value,
 * and apply that one function to each component. Catmull-Rom calls instead pass through shared
 * scratch nodes: the points are stored from entry 1, ConvertCatmullNodes adds one control point at
 * either end, and only then can Interp evaluate. The other formulas keep no state between calls.
 */
#include "sequencer/FMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace sequencer {

namespace {

constexpr float kHalfPi = 1.5707964F;
constexpr float kPi = 3.1415927F;
constexpr float kBackOvershoot = 1.70158F;

// Four parabolas with the same steepness, each shifted to its own centre and raised so that
// neighbours meet at the full change. For x = 0.5 the second applies: 0.5 - 0.54545456 is about
// -0.04545, which squared, times 7.5625, plus 0.75 gives about 0.7656 of the change.
float Bounce(float change, float x) {
  if (x < 0.36363637F) return change * (7.5625F * x * x);
  if (x < 0.72727275F) {
    x -= 0.54545456F;
    return change * (7.5625F * x * x + 0.75F);
  }
  if (x < 0.90909094F) {
    x -= 0.8181818F;
    return change * (7.5625F * x * x + 0.9375F);
  }
  x -= 0.95454544F;
  return change * (7.5625F * x * x + 0.984375F);
}

[[noreturn]] void TypeOutOfRange(FTWEENTYPE tween) {
  throw std::out_of_range("tween type " + std::to_string(static_cast<int32_t>(tween)) + " is outside 0..17");
}

// Built once, at compile time, in the order of the type values.
constexpr std::array<FMath::OnTweenCallback, FMath::kTweenTypeCount> tweenCallbacks = {
    &FMath::Lerp,
    &FMath::EaseInQuad,
    &FMath::EaseOutQuad,
    &FMath::EaseInOutQuad,
    &FMath::EaseInQubic,
    &FMath::EaseOutQubic,
    &FMath::EaseInOutQubic,
    &FMath::EaseInQuartic,
    &FMath::EaseOutQuartic,
    &FMath::EaseInOutQuartic,
    &FMath::EaseInQuintic,
    &FMath::EaseOutQuintic,
    &FMath::EaseInOutQuintic,
    &FMath::SinIn,
    &FMath::SinOut,
    static_cast<FMath::OnTweenCallback>(&FMath::EaseInBack),
    static_cast<FMath::OnTweenCallback>(&FMath::EaseOutBack),
    static_cast<FMath::OnTweenCallback>(&FMath::EaseInOutBack),
};

// Bounds check for Interp's reads. It guards the array's 12 entries, not the shorter length in
// use, so Interp itself must keep its index within the filled nodes.
const engine::Vector3& Node(const std::array<engine::Vector3, 12>& nodes, int index) {
  if (index < 0 || index >= static_cast<int>(nodes.size()))
    throw std::out_of_range("curve node " + std::to_string(index) + " is outside 0..11");
  return nodes[static_cast<size_t>(index)];
}

}  // namespace

FMath::Nodes FMath::catmulNodes{};

// --- easings ----------------------------------------------------------------------------------

float FMath::EaseInQuad(float from, float to, float t) { return (to - from) * t * t + from; }

// Two parabolas that meet at half the change when t = 0.5. At t = 0.25, u is 0.5 and the result is
// 0.125 of the change; at t = 0.75, u is 0.5 again after the shift and the second formula gives
// 0.875.
float FMath::EaseInOutQuad(float from, float to, float t) {
  const float c = to - from;
  float u = t * 2;
  if (u < 1) return c / 2 * u * u + from;
  u -= 1;
  return -c / 2 * (u * (u - 2) - 1) + from;
}

float FMath::EaseInQubic(float from, float to, float t) { return (to - from) * t * t * t + from; }

float FMath::EaseOutQubic(float from, float to, float t) {
  // Shifting t to -1..0 lets the curve run backwards from its end: t = 0.5 gives w = -0.5, and
  // -0.125 + 1 is 0.875 of the change.
  const float w = t - 1;
  return (to - from) * (w * w * w + 1) + from;
}

float FMath::EaseInOutQubic(float from, float to, float t) {
  const float c = to - from;
  float u = t * 2;
  if (u < 1) return c / 2 * u * u * u + from;
  // The second half runs u from -1 to 0. At t = 0.5 the cube is -1, so c / 2 * (-1 + 2) joins the
  // first half at c / 2.
  u -= 2;
  return c / 2 * (u * u * u + 2) + from;
}

float FMath::EaseInQuartic(float from, float to, float t) { return (to - from) * t * t * t * t + from; }

float FMath::EaseOutQuartic(float from, float to, float t) {
  const float w = t - 1;
  // An even power loses the sign of w, so the term is negated, unlike in the cubic and quintic
  // forms: t = 0.5 gives -(0.0625 - 1) = 0.9375 of the change.
  return -(to - from) * (w * w * w * w - 1) + from;
}

float FMath::EaseInOutQuartic(float from, float to, float t) {
  const float c = to - from;
  float u = t * 2;
  if (u < 1) return c / 2 * u * u * u * u + from;
  u -= 2;
  return -c / 2 * (u * u * u * u - 2) + from;
}

float FMath::EaseInQuintic(float from, float to, float t) { return (to - from) * t * t * t * t * t + from; }

float FMath::EaseOutQuintic(float from, float to, float t) {
  const float w = t - 1;
  return (to - from) * (w * w * w * w * w + 1) + from;
}

float FMath::EaseInOutQuintic(float from, float to, float t) {
  const float c = to - from;
  float u = t * 2;
  if (u < 1) return c / 2 * u * u * u * u * u + from;
  u -= 2;
  return c / 2 * (u * u * u * u * u + 2) + from;
}

float FMath::SinIn(float from, float to, float t) {
  // The sine is taken from -90 to 0 degrees and lifted by 1, which starts slowly: t = 0.5 gives
  // about 0.293 of the change.
  return (to - from) * (engine::Mathf::Sin(t * kHalfPi - kHalfPi) + 1) + from;
}

float FMath::SinOut(float from, float to, float t) { return (to - from) * engine::Mathf::Sin(t * kHalfPi) + from; }

float FMath::SinPingPong(float from, float to, float t) { return (to - from) * engine::Mathf::Sin(t * kPi) + from; }

float FMath::EaseInBack(float from, float to, float t) { return EaseInBack(from, to, t, kBackOvershoot); }

float FMath::EaseInBack(float from, float to, float t, float s) {
  // The last factor is negative while t < s / (s + 1), about 0.63 for the default, so the value
  // first moves away from `to`: at t = 0.5 it is about -0.088 of the change.
  return (to - from) * t * t * ((s + 1) * t - s) + from;
}

float FMath::EaseOutBack(float from, float to, float t) { return EaseOutBack(from, to, t, kBackOvershoot); }

float FMath::EaseOutBack(float from, float to, float t, float s) {
  const float w = t - 1;
  // Mirrors EaseInBack, passing `to` before settling on it: with the default overshoot t = 0.5
  // gives about 1.088 of the change.
  return (to - from) * (w * w * ((s + 1) * w + s) + 1) + from;
}

float FMath::EaseInOutBack(float from, float to, float t) { return EaseInOutBack(from, to, t, kBackOvershoot); }

float FMath::EaseInOutBack(float from, float to, float t, float s) {
  const float c = to - from;
  const float s2 = s * 1.525F;
  float u = t * 2;
  if (u < 1) return c / 2 * (u * u * ((s2 + 1) * u - s2)) + from;
  u -= 2;
  return c / 2 * (u * u * ((s2 + 1) * u + s2) + 2) + from;
}

float FMath::EaseOutBounce(float from, float change, float t) { return Bounce(change, t) + from; }

float FMath::EaseInBounce(float from, float change, float t) {
  // The outgoing bounce played backwards and turned over. The inner call starts from 0 so that
  // `from` is added only once.
  return change - EaseOutBounce(0, change, 1 - t) + from;
}

float FMath::EaseInOutBounce(float from, float change, float t) {
  // Each half plays a whole bounce at half height. t = 0.25 gives about 0.234 * 0.5 = 0.117 of the
  // change, and t = 0.75 about 0.766 * 0.5 + 0.5 = 0.883.
  if (t < 0.5F) return EaseInBounce(0, change, t * 2) * 0.5F + from;
  return EaseOutBounce(0, change, t * 2 - 1) * 0.5F + change * 0.5F + from;
}

// --- by tween type ------------------------------------------------------------------------------

FMath::OnTweenCallback FMath::Callback(FTWEENTYPE tween) {
  const auto index = static_cast<int32_t>(tween);
  // Checked while still signed, before the cast to size_t would turn a negative type into a huge
  // index.
  if (index < 0 || index >= kTweenTypeCount) TypeOutOfRange(tween);
  return tweenCallbacks[static_cast<size_t>(index)];
}

float FMath::Tween(FTWEENTYPE tween, float from, float to, float t) { return Callback(tween)(from, to, t); }

engine::Vector3 FMath::TweenVec3(FTWEENTYPE tween, const engine::Vector3& from, const engine::Vector3& to, float t) {
  const OnTweenCallback ease = Callback(tween);
  return {ease(from.x, to.x, t), ease(from.y, to.y, t), ease(from.z, to.z, t)};
}

engine::Color FMath::TweenColor(FTWEENTYPE tween, const engine::Color& from, const engine::Color& to, float t) {
  const OnTweenCallback ease = Callback(tween);
  return {ease(from.r, to.r, t), ease(from.g, to.g, t), ease(from.b, to.b, t), ease(from.a, to.a, t)};
}

engine::Quaternion FMath::TweenQuat(FTWEENTYPE tween, const engine::Quaternion& from, const engine::Quaternion& to,
                                    float t) {
  const OnTweenCallback ease = Callback(tween);
  return {ease(from.x, to.x, t), ease(from.y, to.y, t), ease(from.z, to.z, t), ease(from.w, to.w, t)};
}

// --- curves ---------------------------------------------------------------------------------------

engine::Vector2 FMath::Bezier(const engine::Vector2& from, const engine::Vector2& to, const engine::Vector2& ctrl,
                              float t) {
  // The three weights sum to 1, so the result is a weighted mean; t = 0.5 weighs them 0.25, 0.5
  // and 0.25.
  const float u = 1 - t;
  return from * (u * u) + ctrl * (2 * u * t) + to * (t * t);
}

engine::Vector3 FMath::Bezier(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& ctrl,
                              float t) {
  const float u = 1 - t;
  return from * (u * u) + ctrl * (2 * u * t) + to * (t * t);
}

engine::Vector3 FMath::Bezier(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& c1,
                              const engine::Vector3& c2, float t) {
  const float u = 1 - t;
  return from * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + to * (t * t * t);
}

engine::Vector3 FMath::CatmullRom(const engine::Vector3& p0, const engine::Vector3& p3, const engine::Vector3& p1,
                                  const engine::Vector3& p2, float t) {
  catmulNodes[1] = p0;
  catmulNodes[2] = p1;
  catmulNodes[3] = p2;
  catmulNodes[4] = p3;
  // Length 6 is the four points plus the two added ends. The ends must be rebuilt on every call,
  // since the scratch still holds those of the previous curve.
  ConvertCatmullNodes(catmulNodes, 6);
  return Interp(catmulNodes, 6, t);
}

engine::Vector3 FMath::CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                  float t) {
  catmulNodes[1] = p0;
  catmulNodes[2] = p1;
  catmulNodes[3] = p2;
  ConvertCatmullNodes(catmulNodes, 5);
  return Interp(catmulNodes, 5, t);
}

void FMath::ConvertCatmullNodes(Nodes& points, int nodeLength) {
  const auto last = static_cast<size_t>(nodeLength - 1);
  if (points[1] == points[last - 1]) {
    // Closed: the end points wrap round to the other side.
    points[0] = points[last - 2];
    points[last] = points[2];
    return;
  }
  // Open: each end neighbour is mirrored through its end point. Points at 2 and then 5 put the
  // added one at 2 + (2 - 5) = -1.
  points[0] = points[1] + (points[1] - points[2]);
  points[last] = points[last - 1] + (points[last - 1] - points[last - 2]);
}

engine::Vector3 FMath::Interp(const Nodes& points, int length, float t) {
  const int sections = length - 3;
  const float x = static_cast<float>(sections) * t;
  // At t = 1 with length 6, x is 3 and would start a section past the last; the cap keeps i at 2
  // and makes u = 1, which lands on the last point. At t = 0.5, x is 1.5, halfway through the
  // middle section.
  const int i = std::min(engine::Mathf::FloorToInt(x), sections - 1);
  const float u = x - static_cast<float>(i);
  const engine::Vector3& a = Node(points, i);
  const engine::Vector3& b = Node(points, i + 1);
  const engine::Vector3& c = Node(points, i + 2);
  const engine::Vector3& d = Node(points, i + 3);
  // The curve runs from b at u = 0 to c at u = 1; a and d only shape the tangents.
  return 0.5F * ((-a + 3.0F * b - 3.0F * c + d) * (u * u * u) + (2.0F * a - 5.0F * b + 4.0F * c - d) * (u * u) +
                 (-a + c) * u + 2.0F * b);
}

engine::Color FMath::HSVtoRGB(float h, float s, float v) {
  // Subtracting the floor also wraps negative hues: -0.25 becomes 0.75, which is 4.5 on the
  // six-sector scale.
  const float wrapped = h - std::floor(h);
  const float x = 6 * wrapped;
  // Truncated as the runtime truncates: NaN lands in the last sector instead of being undefined.
  const int i = engine::math_detail::TruncateToInt32(x);
  const float f = x - static_cast<float>(i);
  // p is the lowest channel level, q falls across the sector and w rises. Hue 0.5 at full s and v
  // gives sector 3 with f = 0, p = 0 and q = 1, so the colour is (0, 1, 1).
  const float p = v * (1 - s);
  const float q = v * (1 - f * s);
  const float w = v * (1 - (1 - f) * s);
  switch (i) {
    case 0:
      return {v, w, p, 1};
    case 1:
      return {q, v, p, 1};
    case 2:
      return {p, v, w, 1};
    case 3:
      return {p, q, v, 1};
    case 4:
      return {w, p, v, 1};
    default:
      return {v, p, q, 1};
  }
}

}  // namespace sequencer
