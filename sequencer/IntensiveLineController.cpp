/*
 * Keeps a particle effect on the line from the camera to a target. Play picks the camera and
 * starts the emission, while LateUpdate re-aims the effect every frame from the current positions.
 */
#include "sequencer/IntensiveLineController.h"

#include "engine/SceneObject.h"

namespace sequencer {

void IntensiveLineController::Awake() {
  emitter_ = GetComponent<engine::ParticleSystem>();
  if (engine::SceneObject* main = engine::SceneObject::FindWithTag("MainCamera")) camera_ = main->GetTransform();
}

void IntensiveLineController::SetTarget(engine::Transform* target, const engine::Vector3& offset) {
  target_ = target;
  offset_ = offset;
}

void IntensiveLineController::Play(float duration, engine::Transform* camera) {
  if (camera) camera_ = camera;
  if (camera_) GetTransform()->SetParent(camera_.Get(), true);
  if (emitter_) {
    emitter_->SetDuration(duration);
    // A lifetime equal to the duration lets a particle emitted at the start last for the whole
    // effect.
    emitter_->SetStartLifetime(duration);
    emitter_->Play();
  }
}

void IntensiveLineController::LateUpdate() {
  if (!camera_) return;
  const engine::Vector3 from = camera_->Position();
  engine::Vector3 direction = camera_->Forward();
  if (target_) {
    const engine::Vector3 towards = target_->Position() + offset_ - from;
    // A target exactly at the camera gives no direction, so the camera's forward stays in use.
    if (towards.SqrMagnitude() > 0) direction = towards.Normalized();
  }
  engine::Transform* self = GetTransform();
  // With the camera at the origin, a target at (0, 0, 50) and distance 10, the effect sits at (0,
  // 0, 10).
  self->SetPosition(from + direction * distance);
  self->SetForward(direction);
}

ENGINE_REGISTER_TYPE(IntensiveLineController);

}  // namespace sequencer
