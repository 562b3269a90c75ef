/*
 * Forwards shakes to the installed vibrator with the battle clock as their timer, doing nothing
 * without a target or a vibrator.
 */
#include "battle/presentation/ScreenEffect.h"

#include "battle/flow/BattleTime.h"

namespace Battle {

// The handler reads deltaTime on each call, so a running shake follows later speed changes. One
// static object serves all shakes.
const TimeHandler& ScreenEffect::BattleTimer() {
  static const TimeHandler timer = [] { return BattleTime::deltaTime(); };
  return timer;
}

void ScreenEffect::Vibrate(engine::Transform* target, int32_t direction, float duration, float repeat, float strength) {
  IScreenVibrator* vibrator = IScreenVibrator::Get();
  if (!target || !vibrator) return;
  VibrationArgs args;
  args.direction = direction;
  args.duration = duration;
  args.repeat = repeat;
  args.SetStrength(strength);
  vibrator->Vibrate(*target, args, BattleTimer(), nullptr);
}

void ScreenEffect::Vibrate(engine::Transform* target, const ScreenVibrationInfo& info) {
  IScreenVibrator* vibrator = IScreenVibrator::Get();
  if (!target || !vibrator) return;
  vibrator->Vibrate(*target, info, BattleTimer(), nullptr);
}

}  // namespace Battle
