#pragma once
// The screen vibrator: shakes a transform (the camera's parent, usually) by explicit arguments or
// by a configured profile, stepping with the time source it is given. The vibrator component
// installs itself here; without one nothing shakes.
#include <cstdint>
#include <functional>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleConfig.h"
#include "engine/Transform.h"
#include "engine/rendering/Camera.h"

namespace Battle {

struct VibrationArgs {
  int32_t direction = 0;  // steps of 45 degrees
  float duration = 0.0f;
  float repeat = 0.0f;
  float strengthMin = 0.0f;
  float strengthMax = 0.0f;

  void SetStrength(float strength) { strengthMin = strengthMax = strength; }
  // A fresh draw between the two at each read; equal ends draw nothing.
  float strength() const;
};

// Seconds to advance by this frame.
using TimeHandler = std::function<float()>;

class IScreenVibrator {
 public:
  virtual ~IScreenVibrator() = default;
  // Shakes `target` through the vibrator component on its object (added when there is none).
  virtual void Vibrate(engine::Transform& target, const VibrationArgs& args, const TimeHandler& timer,
                       engine::Camera* camera) = 0;
  virtual void Vibrate(engine::Transform& target, const ScreenVibrationInfo& info, const TimeHandler& timer,
                       engine::Camera* camera) = 0;

  static IScreenVibrator* Get() { return app::ServiceSlot<IScreenVibrator>::Get(); }
};

}  // namespace Battle
