#pragma once
// Shakes a camera (or any transform) on battle time, so that a shake follows the battle speed.
#include <cstdint>

#include "battle/flow/BattleConfig.h"
#include "battle/presentation/IScreenVibrator.h"
#include "engine/Transform.h"

namespace Battle {

class ScreenEffect {
 public:
  ScreenEffect() = delete;

  static void Vibrate(engine::Transform* target, int32_t direction, float duration, float repeat, float strength);
  static void VibrateHorizontal(engine::Transform* target, float duration, float repeat, float strength) {
    Vibrate(target, 0, duration, repeat, strength);
  }
  static void VibrateDiagonal(engine::Transform* target, float duration, float repeat, float strength) {
    Vibrate(target, 1, duration, repeat, strength);
  }
  static void VibrateVertical(engine::Transform* target, float duration, float repeat, float strength) {
    Vibrate(target, 2, duration, repeat, strength);
  }
  // With a configured profile.
  static void Vibrate(engine::Transform* target, const ScreenVibrationInfo& info);

  // The battle clock's frame time, the time source of every shake.
  static const TimeHandler& BattleTimer();
};

}  // namespace Battle
