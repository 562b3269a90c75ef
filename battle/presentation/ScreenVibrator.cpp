/*
 * Plays one shake at a time on an object. Either Vibrate overload stores the timer, camera and
 * duration and restarts the elapsed time; LateUpdate then advances it and writes the local
 * position. Whether screenVibrationInfo_ is set decides between the authored curves and the
 * procedural wave. ScreenVibrators finds or adds the component on the target and passes the shake
 * on.
 */
#include "battle/presentation/ScreenVibrator.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"

namespace Battle {

// Draws a new random strength between the two bounds on each call, so a shake must read it once
// and keep it. Nearly equal bounds give the minimum without using up a random number.
float VibrationArgs::strength() const {
  if (std::fabs(strengthMax - strengthMin) < 1e-6f) return strengthMin;
  return strengthMin + engine::Random::Value() * (strengthMax - strengthMin);
}

}  // namespace Battle

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(ScreenVibrator);

namespace {
bool HasKeys(const engine::AnimationCurve& curve) { return curve.Length() > 0; }
// The curve must have keys: an empty one would be indexed at -1, so callers check HasKeys first.
float LastKeyTime(const engine::AnimationCurve& curve) { return curve[curve.Length() - 1].time; }
}  // namespace

const ScreenVibrator::TimeHandler& ScreenVibrator::EngineTimer() {
  static const TimeHandler timer = [] { return engine::Time::DeltaTime(); };
  return timer;
}

// Subtracting the floor wraps the phase into 0..1, also below zero: at t = 0 it is -0.25, wraps to
// 0.75 and gives 2 * 0.25 = 0.5, the middle of the swing.
float ScreenVibrator::Triangle(float t, float period) {
  float r = t / period - 0.25f;
  r -= std::floor(r);
  return r < 0.5f ? 2.0f * r : 2.0f * (1.0f - r);
}

void ScreenVibrator::Vibrate(const VibrationArgs& args, engine::Camera* camera) { Vibrate(args, EngineTimer(), camera); }

void ScreenVibrator::Vibrate(const VibrationArgs& args, TimeHandler timer, engine::Camera* camera) {
  timer_ = std::move(timer);
  targetCamera_ = camera ? camera : engine::Camera::Main();
  duration_ = args.duration;
  elapsedTime_ = 0.0f;
  // One second with 4 repeats gives a period of 0.25 s. The floor of 0.5 avoids a division by zero
  // and leaves at least half a cycle, which starts and ends at the centre.
  const float period = duration_ / std::max(args.repeat, 0.5f);
  // Without a positive period the blend stays at 0.5, which is no offset, since from_ and to_ are
  // opposites.
  sampler_ = [period](float t) { return period > 0.0f ? Triangle(t, period) : 0.5f; };
  const float s = args.strength();
  // Each direction step turns the offset by 45 degrees in the view plane: 0 is along x, 1 is
  // diagonal, 2 is along y.
  from_ = (engine::Quaternion::AngleAxis(static_cast<float>(args.direction) * 45.0f, engine::Vector3::forward) *
           engine::Vector3::right) *
          s;
  to_ = from_ * -1.0f;
  isPlaying_ = true;
  screenVibrationInfo_.reset();
}

void ScreenVibrator::Vibrate(const ScreenVibrationInfo& info, TimeHandler timer, engine::Camera* camera) {
  timer_ = std::move(timer);
  targetCamera_ = camera ? camera : engine::Camera::Main();
  duration_ = 0.0f;
  // The longer curve sets the duration: last keys at 0.3 and 0.5 give 0.5.
  if (HasKeys(info.animCurveX)) duration_ = LastKeyTime(info.animCurveX);
  if (HasKeys(info.animCurveY)) duration_ = std::max(duration_, LastKeyTime(info.animCurveY));
  elapsedTime_ = 0.0f;
  if (duration_ != 0.0f) {
    screenVibrationInfo_ = info;
    isPlaying_ = true;
  } else {
    duration_ = 0.0f;
    isPlaying_ = false;
  }
}

void ScreenVibrator::LateUpdate() {
  if (!isPlaying_) return;
  elapsedTime_ += timer_ ? timer_() : 0.0f;
  if (screenVibrationInfo_) {
    auto sample = [this](const engine::AnimationCurve& curve) {
      // A curve that ends before the other contributes zero from its last key on.
      return HasKeys(curve) && elapsedTime_ < LastKeyTime(curve) ? curve.Evaluate(elapsedTime_) : 0.0f;
    };
    GetTransform()->SetLocalPosition({sample(screenVibrationInfo_->animCurveX), sample(screenVibrationInfo_->animCurveY), 0});
  } else {
    const engine::Vector3 v = elapsedTime_ < duration_ && sampler_
                                  ? engine::Vector3::LerpUnclamped(from_, to_, sampler_(elapsedTime_))
                                  : engine::Vector3::zero;
    const engine::Quaternion facing =
        targetCamera_ ? targetCamera_->GetTransform()->Rotation() : engine::Quaternion::identity;
    // Turned by the camera's current rotation, so the swing follows the view; the authored offsets
    // above are used unrotated.
    GetTransform()->SetLocalPosition(facing * v);
  }
  // Checked after the position is written, so the frame that reaches the end has already put the
  // object back at its local origin.
  isPlaying_ = elapsedTime_ < duration_;
  if (!isPlaying_) screenVibrationInfo_.reset();
}

ScreenVibrator* ScreenVibrators::On(engine::Transform& target) {
  engine::SceneObject* object = target.GetSceneObject();
  auto* vibrator = object->GetComponent<ScreenVibrator>();
  return vibrator ? vibrator : object->AddComponent<ScreenVibrator>();
}

void ScreenVibrators::Vibrate(engine::Transform& target, const VibrationArgs& args, const TimeHandler& timer,
                              engine::Camera* camera) {
  On(target)->Vibrate(args, timer, camera);
}

void ScreenVibrators::Vibrate(engine::Transform& target, const ScreenVibrationInfo& info, const TimeHandler& timer,
                              engine::Camera* camera) {
  On(target)->Vibrate(info, timer, camera);
}

}  // namespace Battle::Presentation
