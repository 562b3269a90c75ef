#pragma once
#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ParticleSystem.h"

namespace sequencer {

// The focus-line effect: stays `distance` in front of the camera, on the line towards its
// target, so the lines stay centred on the target as seen from the camera.
class IntensiveLineController : public engine::Behaviour {
 public:
  float distance = 10;

  void SetTarget(engine::Transform* target, const engine::Vector3& offset);
  // Hangs the effect under the camera (a given camera replaces the followed one) and emits for
  // `duration` seconds.
  void Play(float duration, engine::Transform* camera);

  static void DescribeFields(auto& f) { f.Field("distance", &IntensiveLineController::distance); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::ParticleSystem> emitter_;
  engine::Ref<engine::Transform> camera_;
  engine::Ref<engine::Transform> target_;
  engine::Vector3 offset_;
};

}  // namespace sequencer
