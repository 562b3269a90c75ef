#pragma once
// The tween library's easing formulas. The battle's number animations, bullets, gauges and
// scenario moves depend on these exact single-precision formulas: change none of them.
#include <array>
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace sequencer {

// The easing a tween applies; the value picks the entry of the easing table.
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

// Pure easing and curve functions. `t` is the curve parameter (0 gives `from`, 1 gives `to`);
// only Lerp clamps it, every other formula extrapolates outside [0, 1]. Nothing allocates.
//
// Failures: a tween type outside 0..17, and a Catmull-Rom evaluation at a negative t, throw
// std::out_of_range. Both are programming errors; no read ever leaves the tables.
class FMath {
 public:
  FMath() = delete;

  using OnTweenCallback = float (*)(float from, float to, float t);
  static constexpr int kTweenTypeCount = 18;

  // --- easings (from, to, t) ----------------------------------------------------------------
  // Lerp and EaseOutQuad are inline: the fly texts' curves run them for every text every frame.
  static float Lerp(float from, float to, float t) { return from + (to - from) * engine::Mathf::Clamp01(t); }
  static float EaseInQuad(float from, float to, float t);
  static float EaseOutQuad(float from, float to, float t) { return -(to - from) * t * (t - 2) + from; }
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
  // Reaches `to` at t = 0.5 and is back at `from` at t = 1.
  static float SinPingPong(float from, float to, float t);
  // The overshoot `s` defaults to 1.70158.
  static float EaseInBack(float from, float to, float t);
  static float EaseInBack(float from, float to, float t, float s);
  static float EaseOutBack(float from, float to, float t);
  static float EaseOutBack(float from, float to, float t, float s);
  static float EaseInOutBack(float from, float to, float t);
  static float EaseInOutBack(float from, float to, float t, float s);
  // The bounces take their second argument as the change (end minus start), not the end.
  static float EaseInBounce(float from, float change, float t);
  static float EaseOutBounce(float from, float change, float t);
  static float EaseInOutBounce(float from, float change, float t);

  // --- by tween type --------------------------------------------------------------------------
  // The easing of `tween`; throws std::out_of_range outside 0..17.
  static OnTweenCallback Callback(FTWEENTYPE tween);
  static float Tween(FTWEENTYPE tween, float from, float to, float t);
  // Component by component with one easing; the quaternion is not normalised.
  static engine::Vector3 TweenVec3(FTWEENTYPE tween, const engine::Vector3& from, const engine::Vector3& to, float t);
  static engine::Color TweenColor(FTWEENTYPE tween, const engine::Color& from, const engine::Color& to, float t);
  static engine::Quaternion TweenQuat(FTWEENTYPE tween, const engine::Quaternion& from, const engine::Quaternion& to,
                                      float t);

  // --- curves ---------------------------------------------------------------------------------
  // Quadratic.
  static engine::Vector2 Bezier(const engine::Vector2& from, const engine::Vector2& to, const engine::Vector2& ctrl,
                                float t);
  static engine::Vector3 Bezier(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& ctrl,
                                float t);
  // Cubic; the end point comes before the control points.
  static engine::Vector3 Bezier(const engine::Vector3& from, const engine::Vector3& to, const engine::Vector3& c1,
                                const engine::Vector3& c2, float t);
  // Through p0, p1, p2, p3 in that order (the first, the last, then the inner two). A curve
  // whose first and last points coincide closes smoothly. Throws std::out_of_range for t < 0.
  static engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p3, const engine::Vector3& p1,
                                    const engine::Vector3& p2, float t);
  // Through three points.
  static engine::Vector3 CatmullRom(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                    float t);

  // h wraps into [0, 1); alpha is 1.
  static engine::Color HSVtoRGB(float h, float s, float v);

 private:
  using Nodes = std::array<engine::Vector3, 12>;
  // Adds the end control points around entries 1 .. nodeLength - 2.
  static void ConvertCatmullNodes(Nodes& points, int nodeLength);
  static engine::Vector3 Interp(const Nodes& points, int length, float t);

  // Scratch of the Catmull-Rom evaluations, shared by every call: main thread only, and two
  // evaluations never overlap.
  static Nodes catmulNodes;
};

}  // namespace sequencer
