#pragma once
#include "engine/Behaviour.h"

namespace foundation {

// Settings of a screen vibration for the battle's vibrator; no behaviour of its own.
class VibrationController : public engine::Behaviour {
 public:
  // The battle presentation's screen vibrator.
  engine::Ref<engine::Behaviour> vibrator;
  int direction = 0;
  float duration = 1;
  float repeat = 5;
  float strength = 10;

  static void DescribeFields(auto& f) {
    f.Field("vibrator", &VibrationController::vibrator);
    f.Field("direction", &VibrationController::direction);
    f.Field("duration", &VibrationController::duration);
    f.Field("repeat", &VibrationController::repeat);
    f.Field("strength", &VibrationController::strength);
  }
};

}  // namespace foundation
