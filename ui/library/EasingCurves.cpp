/*
 * Computes each easing curve as a closed formula over a progress that normally runs 0..1, with the
 * result going from 0 to 1. The in-out curves double t into u and join two half-height pieces
 * where u reaches 1. The bounce curves share OutBounce, and the elastic ones share ResolveElastic,
 * which writes defaults into the curve object. An elastic curve therefore changes its own state
 * when evaluated, while the other curves do not.
 */
#include "ui/library/EasingCurves.h"

#include <cmath>

namespace Kp {

namespace {
constexpr float kHalfPi = 1.5707964F;
constexpr float kPi = 3.1415927F;
constexpr float kTwoPi = 6.2831855F;

float Pow2(float x) { return std::pow(2.0F, x); }

float OutBounce(float t) {
  if (t < 1.0F / 2.75F) return 7.5625F * t * t;
  if (t < 2.0F / 2.75F) {
    t -= 1.5F / 2.75F;
    return 7.5625F * t * t + 0.75F;
  }
  if (t < 2.5F / 2.75F) {
    t -= 2.25F / 2.75F;
    return 7.5625F * t * t + 0.9375F;
  }
  t -= 2.625F / 2.75F;
  return 7.5625F * t * t + 0.984375F;
}

struct ElasticShape {
  float a;
  float p;
  float q;
};

// Resolves the amplitude and period, storing the defaults back into the curve.
ElasticShape ResolveElastic(float& A, float& P, float defaultPeriod) {
  if (P == 0) P = defaultPeriod;
  float p = P;
  // asin(1 / A) needs a ratio of at most 1, so a smaller amplitude is raised to 1. The quarter
  // period equals what the asin line gives for A = 1, so later calls that find the stored 1 get
  // the same phase shift.
  if (A < 1) {
    A = 1;
    return {1, p, p / 4};
  }
  return {A, p, p / kTwoPi * std::asin(1 / A)};
}
}  // namespace

float Linear::Calculate(float iPos) { return iPos; }

float EaseInSine::Calculate(float t) { return 1 - std::cos(t * kHalfPi); }
float EaseOutSine::Calculate(float t) { return std::sin(t * kHalfPi); }
float EaseInOutSine::Calculate(float t) { return -(std::cos(kPi * t) - 1) / 2; }

float EaseInQuad::Calculate(float t) { return t * t; }
float EaseOutQuad::Calculate(float t) { return -t * (t - 2); }
float EaseInOutQuad::Calculate(float t) {
  float u = t * 2;
  if (u < 1) return u * u / 2;
  return -((u - 1) * (u - 3) - 1) / 2;
}

float EaseInCubic::Calculate(float t) { return t * t * t; }
float EaseOutCubic::Calculate(float t) {
  float w = t - 1;
  return w * w * w + 1;
}
float EaseInOutCubic::Calculate(float t) {
  float u = t * 2;
  if (u < 1) return u * u * u / 2;
  float w = u - 2;
  return (w * w * w + 2) / 2;
}

float EaseInQuart::Calculate(float t) { return t * t * t * t; }
float EaseOutQuart::Calculate(float t) {
  float w = t - 1;
  return -(w * w * w * w - 1);
}
float EaseInOutQuart::Calculate(float t) {
  float u = t * 2;
  if (u < 1) return u * u * u * u / 2;
  float w = u - 2;
  return -(w * w * w * w - 2) / 2;
}

float EaseInQuint::Calculate(float t) { return t * t * t * t * t; }
float EaseOutQuint::Calculate(float t) {
  float w = t - 1;
  return w * w * w * w * w + 1;
}
float EaseInOutQuint::Calculate(float t) {
  float u = t * 2;
  if (u < 1) return u * u * u * u * u / 2;
  float w = u - 2;
  return (w * w * w * w * w + 2) / 2;
}

// 2^-10 is about 0.001 rather than 0, so the exact end point needs its own test.
float EaseInExpo::Calculate(float t) { return t == 0 ? 0 : Pow2(10 * (t - 1)); }
float EaseOutExpo::Calculate(float t) { return t == 1 ? 1 : 1 - Pow2(-10 * t); }
float EaseInOutExpo::Calculate(float t) {
  if (t == 0) return 0;
  if (t == 1) return 1;
  float u = t * 2;
  if (u < 1) return Pow2(10 * (u - 1)) / 2;
  return (2 - Pow2(-10 * (u - 1))) / 2;
}

// A t above 1 makes the root's argument negative and the result NaN.
float EaseInCirc::Calculate(float t) { return -(std::sqrt(1 - t * t) - 1); }
float EaseOutCirc::Calculate(float t) {
  float w = t - 1;
  return std::sqrt(1 - w * w);
}
float EaseInOutCirc::Calculate(float t) {
  float u = t * 2;
  if (u < 1) return -(std::sqrt(1 - u * u) - 1) / 2;
  float w = u - 2;
  return (std::sqrt(1 - w * w) + 1) / 2;
}

float EaseInBack::Calculate(float t) {
  float s = CollectionValue;
  return t * t * ((s + 1) * t - s);
}
float EaseOutBack::Calculate(float t) {
  float s = CollectionValue;
  float w = t - 1;
  // Passes 1 before settling back: with the default overshoot, t = 0.5 gives 0.25 * 0.35079 + 1,
  // about 1.088.
  return w * w * ((s + 1) * w + s) + 1;
}
float EaseInOutBack::Calculate(float t) {
  float s = CollectionValue * 1.525F;
  float u = t * 2;
  if (u < 1) return u * u * ((s + 1) * u - s) / 2;
  float w = u - 2;
  return (w * w * ((s + 1) * w + s) + 2) / 2;
}

float EaseOutBounce::Calculate(float t) { return OutBounce(t); }
// The out curve mirrored in both time and value.
float EaseInBounce::Calculate(float t) { return 1 - OutBounce(1 - t); }
float EaseInOutBounce::Calculate(float t) {
  float u = t * 2;
  if (t < 0.5F) return (1 - OutBounce(1 - u)) / 2;
  return OutBounce(u - 1) / 2 + 0.5F;
}

float EaseInElastic::Calculate(float t) {
  if (t == 0 || t == 1) return t;
  auto [a, p, q] = ResolveElastic(A, P, 0.3F);
  return -(a * Pow2(10 * (t - 1)) * std::sin((t - 1 - q) * kTwoPi / p));
}
float EaseOutElastic::Calculate(float t) {
  if (t == 0 || t == 1) return t;
  auto [a, p, q] = ResolveElastic(A, P, 0.3F);
  return a * Pow2(-10 * t) * std::sin((t - q) * kTwoPi / p) + 1;
}
float EaseInOutElastic::Calculate(float t) {
  if (t == 0) return 0;
  float u = t * 2;
  if (u == 2) return 1;
  // u spans 0..2 here, so the default period is stretched by half, to 0.45.
  auto [a, p, q] = ResolveElastic(A, P, 0.3F * 1.5F);
  if (u < 1) return -a * Pow2(10 * (u - 1)) * std::sin((u - 1 - q) * kTwoPi / p) / 2;
  return a * Pow2(-10 * (u - 1)) * std::sin((u - 1 - q) * kTwoPi / p) / 2 + 1;
}

}  // namespace Kp
