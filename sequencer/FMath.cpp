#include "sequencer/FMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace FUtility {

namespace {

constexpr float kHalfPi = 1.5707964F;
constexpr float kPi = 3.1415927F;

constexpr std::array<FMath::OnTweenCallback, 18> kTweenCallbacks{
    &FMath::Lerp,          &FMath::EaseInQuad,       &FMath::EaseOutQuad,     &FMath::EaseInOutQuad,
    &FMath::EaseInQubic,   &FMath::EaseOutQubic,     &FMath::EaseInOutQubic,  &FMath::EaseInQuartic,
    &FMath::EaseOutQuartic, &FMath::EaseInOutQuartic, &FMath::EaseInQuintic,  &FMath::EaseOutQuintic,
    &FMath::EaseInOutQuintic, &FMath::SinIn,          &FMath::SinOut,
    static_cast<FMath::OnTweenCallback>(&FMath::EaseInBack),
    static_cast<FMath::OnTweenCallback>(&FMath::EaseOutBack),
    static_cast<FMath::OnTweenCallback>(&FMath::EaseInOutBack),
};

}  // namespace

float FMath::Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0F, 1.0F); }
float FMath::EaseInQuad(float from, float to, float t) { return (to - from) * t * t + from; }
float FMath::EaseOutQuad(float from, float to, float t) { return -(to - from) * t * (t - 2) + from; }
float FMath::EaseInOutQuad(float from, float to, float t) {
  const float c = to - from;
  const float u = 2 * t;
  if (u < 1) return c / 2 * u * u + from;
  const float w = u - 1;
  return -c / 2 * (w * (w - 2) - 1) + from;
}
float FMath::EaseInQubic(float from, float to, float t) { return (to - from) * t * t * t + from; }
float FMath::EaseOutQubic(float from, float to, float t) {
  const float w = t - 1;
  return (to - from) * (w * w * w + 1) + from;
}
float FMath::EaseInOutQubic(float from, float to, float t) {
  const float c = to - from;
  const float u = 2 * t;
  if (u < 1) return c / 2 * u * u * u + from;
  const float w = u - 2;
  return c / 2 * (w * w * w + 2) + from;
}
float FMath::EaseInQuartic(float from, float to, float t) { return (to - from) * t * t * t * t + from; }
float FMath::EaseOutQuartic(float from, float to, float t) {
  const float w = t - 1;
  return -(to - from) * (w * w * w * w - 1) + from;
}
float FMath::EaseInOutQuartic(float from, float to, float t) {
  const float c = to - from;
  const float u = 2 * t;
  if (u < 1) return c / 2 * u * u * u * u + from;
  const float w = u - 2;
  return -c / 2 * (w * w * w * w - 2) + from;
}
float FMath::EaseInQuintic(float from, float to, float t) { return (to - from) * t * t * t * t * t + from; }
float FMath::EaseOutQuintic(float from, float to, float t) {
  const float w = t - 1;
  return (to - from) * (w * w * w * w * w + 1) + from;
}
float FMath::EaseInOutQuintic(float from, float to, float t) {
  const float c = to - from;
  const float u = 2 * t;
  if (u < 1) return c / 2 * u * u * u * u * u + from;
  const float w = u - 2;
  return c / 2 * (w * w * w * w * w + 2) + from;
}
float FMath::SinIn(float from, float to, float t) { return (to - from) * (std::sin(t * kHalfPi - kHalfPi) + 1) + from; }
float FMath::SinOut(float from, float to, float t) { return (to - from) * std::sin(t * kHalfPi) + from; }
float FMath::SinPingPong(float from, float to, float t) { return (to - from) * std::sin(t * kPi) + from; }
float FMath::EaseInBack(float from, float to, float t, float s) { return (to - from) * t * t * ((s + 1) * t - s) + from; }
float FMath::EaseOutBack(float from, float to, float t, float s) {
  const float w = t - 1;
  return (to - from) * (w * w * ((s + 1) * w + s) + 1) + from;
}
float FMath::EaseInOutBack(float from, float to, float t, float s) {
  const float c = to - from;
  const float k = s * 1.525F;
  const float u = 2 * t;
  if (u < 1) return c / 2 * (u * u * ((k + 1) * u - k)) + from;
  const float w = u - 2;
  return c / 2 * (w * w * ((k + 1) * w + k) + 2) + from;
}

float FMath::Tween(FTWEENTYPE tween, float from, float to, float t) {
  const auto index = static_cast<std::size_t>(static_cast<uint32_t>(tween));
  if (index >= kTweenCallbacks.size()) return from;
  return kTweenCallbacks[index](from, to, t);
}

engine::Vector3 FMath::TweenVec3(FTWEENTYPE tween, const engine::Vector3& from, const engine::Vector3& to, float t) {
  return engine::Vector3{Tween(tween, from.x, to.x, t), Tween(tween, from.y, to.y, t), Tween(tween, from.z, to.z, t)};
}

}  // namespace FUtility
