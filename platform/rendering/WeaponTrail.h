#pragma once
// The weapon-trail effect of the device build, as a stand-in: whether it emits, its colour, and a
// smooth stop that fades the trail out over a time on the scaled clock. Nothing is drawn; every
// smooth stop is recorded so its callers can be checked.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"

namespace platform {

class WeaponTrail : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "platform.WeaponTrail";

  bool Emit() const { return emit_; }
  // Emitting again ends a fade in progress.
  void SetEmit(bool emit);
  const engine::Color& Color() const { return color_; }
  void SetColor(const engine::Color& color) { color_ = color; }

  // Stops emitting; what was drawn fades out over `fadeTime` seconds (at once for 0 or less).
  void StopSmoothly(float fadeTime);
  // 1 while emitting, falling to 0 over the fade, 0 once faded or stopped at once.
  float Opacity() const;
  // The fade times of every smooth stop asked for, in order.
  const std::vector<float>& smoothStops() const { return smoothStops_; }

  static void DescribeFields(auto& f) {
    f.Field("emit", &WeaponTrail::emit_);
    f.Field("color", &WeaponTrail::color_);
  }

 private:
  bool emit_ = true;
  engine::Color color_ = engine::Color::white;
  float fadeTime_ = 0.0f;
  float fadeStart_ = 0.0f;
  std::vector<float> smoothStops_;
};

}  // namespace platform
