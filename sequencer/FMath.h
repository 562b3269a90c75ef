#pragma once
// The tween arithmetic of the tween components and their callers: easing functions over
// (from, to, t), picked by tween type. Only Lerp clamps t; the others extrapolate.
#include <cstdint>

#include "engine/math/Vector3.h"

namespace FUtility {

enum class FTWEENTYPE : int32_t {
  LINEAR = 0,
  EASEIN_QUAD = 1,
  EASEOUT_QUAD = 2,
  EASEINOUT_QUAD = 3,
  EASEIN_QUBIC = 4,
  EASEOUT_QUBIC = 5,
  EASEINOUT_QUBIC = 6,
  EASEIN_QUARTIC = 7,
  EASEOUT_QUARTIC = 8,
  EASEINOUT_QUARTIC = 9,
  EASEIN_QUINTIC = 10,
  EASEOUT_QUINTIC = 11,
  EASEINOUT_QUINTIC = 12,
  SININ = 13,
  SINOUT = 14,
  EASEINBACK = 15,
  EASEOUTBACK = 16,
  EASEINOUTBACK = 17,
};

class FMath {
 public:
  using OnTweenCallback = float (*)(float from, float to, float t);

  static float Lerp(float from, float to, float t);
  static float EaseInQuad(float from, float to, float t);
  static float EaseOutQuad(float from, float to, float t);
  static float EaseInOutQuad(float from, float to, float t);
  static float EaseInQubic(float from, float to, float t);
  static float EaseOutQubic(float from, float to, float t);
  static float EaseInOutQubic(float from, float to, float t);
  static float EaseInQuartic(float from, float to, float t);
  static float EaseOutQuartic(float from, float to, float t);
  static float EaseInOutQuartic(float from, float to, float t);
  static float EaseInQuintic(float from, float to, float t);
  static float EaseOutQuintic(float from, float to, float t);
  static float EaseInOutQuintic(float from, float to, float t);
  static float SinIn(float from, float to, float t);
  static float SinOut(float from, float to, float t);
  static float SinPingPong(float from, float to, float t);
  static float EaseInBack(float from, float to, float t) { return EaseInBack(from, to, t, kBackOvershoot); }
  static float EaseInBack(float from, float to, float t, float s);
  static float EaseOutBack(float from, float to, float t) { return EaseOutBack(from, to, t, kBackOvershoot); }
  static float EaseOutBack(float from, float to, float t, float s);
  static float EaseInOutBack(float from, float to, float t) { return EaseInOutBack(from, to, t, kBackOvershoot); }
  static float EaseInOutBack(float from, float to, float t, float s);

  // The type's easing; a value outside the table gives `from`.
  static float Tween(FTWEENTYPE tween, float from, float to, float t);
  // Component by component.
  static engine::Vector3 TweenVec3(FTWEENTYPE tween, const engine::Vector3& from, const engine::Vector3& to, float t);

  static constexpr float kBackOvershoot = 1.70158F;
};

}  // namespace FUtility
