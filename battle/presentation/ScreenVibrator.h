#pragma once
// Shakes the object it sits on (the camera parent, usually) by overwriting its local position in
// the late frame: a procedural shake (a triangle wave between two opposite offsets, oriented by a
// camera) or an authored one (two curves of offset over time). A new shake replaces the running
// one at once. The object must rest at its local origin.
#include <functional>
#include <optional>

#include "battle/flow/BattleConfig.h"
#include "battle/presentation/IScreenVibrator.h"
#include "engine/Behaviour.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"

namespace Battle::Presentation {

class ScreenVibrator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.ScreenVibrator";
  using TimeHandler = Battle::TimeHandler;
  using VibrationArgs = Battle::VibrationArgs;
  // Elapsed seconds to a blend value in 0..1.
  using AnimationSampler = std::function<float(float)>;

  // On the engine's frame time.
  void Vibrate(const VibrationArgs& args, engine::Camera* camera);
  // No camera means the scene's main camera.
  void Vibrate(const VibrationArgs& args, TimeHandler timer, engine::Camera* camera);
  // Does not start when neither curve has keys.
  void Vibrate(const ScreenVibrationInfo& info, TimeHandler timer, engine::Camera* camera);

  bool IsPlaying() const { return isPlaying_; }
  void SetIsPlaying(bool playing) { isPlaying_ = playing; }
  float duration() const { return duration_; }
  float elapsedTime() const { return elapsedTime_; }
  const engine::Vector3& from() const { return from_; }
  const engine::Vector3& to() const { return to_; }
  const AnimationSampler& sampler() const { return sampler_; }

  // The triangle wave of one cycle of `period` seconds: 0.5 at 0, 0 at a quarter, 1 at three
  // quarters.
  static float Triangle(float t, float period);
  // The engine's frame time; one function object shared by every default.
  static const TimeHandler& EngineTimer();

 protected:
  void LateUpdate() override;

 private:
  TimeHandler timer_;
  AnimationSampler sampler_;
  engine::Ref<engine::Camera> targetCamera_;
  float duration_ = 0.0f;
  float elapsedTime_ = 0.0f;
  engine::Vector3 from_;
  engine::Vector3 to_;
  std::optional<ScreenVibrationInfo> screenVibrationInfo_;
  bool isPlaying_ = false;
};

// The vibrator seam: shakes go to the vibrator on the target's object, added at the first shake.
class ScreenVibrators : public IScreenVibrator {
 public:
  void Vibrate(engine::Transform& target, const VibrationArgs& args, const TimeHandler& timer,
               engine::Camera* camera) override;
  void Vibrate(engine::Transform& target, const ScreenVibrationInfo& info, const TimeHandler& timer,
               engine::Camera* camera) override;

  static ScreenVibrator* On(engine::Transform& target);
};

}  // namespace Battle::Presentation
