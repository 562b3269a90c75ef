#pragma once
// The ground clamp a motion balancer keeps ready. It never pulls: only its reset to neutral,
// which puts an owner below the ground back on it, has an effect.
#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace Battle {
class Actor;
}

namespace Battle::ActorParts {

class Gravity {
 public:
  static constexpr engine::Vector3 GRAVITY{0.0f, -9.8f, 0.0f};
  static constexpr float GROUND_Y = 0.0f;

  void Initialize(Actor* owner);
  Actor* owner() const { return owner_.Get(); }
  bool enable() const { return enable_; }
  // Switching off also resets to neutral.
  void SetEnable(bool value);
  bool isFalling() const { return false; }
  float fallTime() const { return fallTime_; }
  void Neutral();
  void Update() {}

 private:
  engine::Ref<Actor> owner_;
  bool enable_ = false;
  float fallTime_ = 0.0f;
};

}  // namespace Battle::ActorParts
