/*
 * Moves the component's object along a flick over several frames. OnFlick hands the flick's
 * direction and length to Animate as a routine, which turns the direction into an angle with
 * AngleOf, steps the transform once per frame and ends exactly on a destination fixed at the
 * start. The path follows one of the eight table angles, so it can differ slightly from the line
 * the pointer really took.
 */
#include "ui/input/FlickEventAnimator.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace CustomEvent_Sample {

using Gestures::MoveDirection8;

std::optional<float> FlickEventAnimator::SimpleAnimator::AngleOf(const MoveDirection8& direction) {
  static const std::vector<std::pair<MoveDirection8, float>> kAngles = {
      {MoveDirection8::Right, 0},     {MoveDirection8::UpRight, 45},    {MoveDirection8::Up, 90},
      {MoveDirection8::UpLeft, 135},  {MoveDirection8::Left, 180},      {MoveDirection8::DownLeft, 225},
      {MoveDirection8::Down, 270},    {MoveDirection8::DownRight, 315}};
  for (const auto& [d, angle] : kAngles)
    if (d == direction) return angle;
  return std::nullopt;
}

engine::Routine FlickEventAnimator::SimpleAnimator::Animate(engine::Ref<engine::Transform> target,
                                                            MoveDirection8 direction, float length, float time) {
  const std::optional<float> angle = AngleOf(direction);
  // A time of zero or less must stop here, since the speed below divides by it.
  if (!angle || !target || time <= 0) co_return;
  const float radians = *angle * std::numbers::pi_v<float> / 180;
  // A length of 200 over 0.5 seconds gives a speed of 400 per second; at 45 degrees that is about
  // 283 on each axis.
  const engine::Vector3 velocity = engine::Vector3(std::cos(radians), std::sin(radians), 0) * (length / time);
  const engine::Vector3 destination = target->Position() + velocity * time;
  float elapsed = 0;
  while (elapsed <= time) {
    co_await engine::WaitForNextFrame{};
    // The object may be destroyed while the routine waits, so the reference is tested again after
    // every frame.
    if (!target) co_return;
    const float dt = engine::Time::DeltaTime();
    elapsed += dt;
    // Skips the step that would overshoot; the line after the loop covers the remaining distance.
    if (elapsed > time) break;
    target->SetPosition(target->Position() + velocity * dt);
  }
  target->SetPosition(destination);
}

void FlickEventAnimator::OnFlick(Gestures::FlickEventData& data) {
  StartRoutine(SimpleAnimator::Animate(engine::Ref<engine::Transform>(GetSceneObject()->GetTransform()),
                                       data.Direction, data.Delta().Magnitude(), animationTime));
}

ENGINE_REGISTER_TYPE(FlickEventAnimator);

}  // namespace CustomEvent_Sample
