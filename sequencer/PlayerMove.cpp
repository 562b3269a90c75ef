/*
 * Walks the object in random straight legs, one routine per leg, with `moving_` keeping Update
 * from starting another before the current one ends.
 */
#include "sequencer/PlayerMove.h"

#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace sequencer {

float PlayerMove::Roll() { return random_ ? random_->Value() : engine::Random::Value(); }

void PlayerMove::Update() {
  if (moving_) return;
  // The angle is rolled before the distance; swapping the two would change the path a seeded
  // source gives.
  const float angle = Roll() * 360.0F;
  const engine::Vector3 direction = engine::Quaternion::AngleAxis(angle, engine::Vector3::up) * GetTransform()->Forward();
  const float distance = engine::Mathf::Lerp(minDistance, maxDistance, Roll());
  StartRoutine(Move(direction, distance, speed));
}

engine::Routine PlayerMove::Move(engine::Vector3 direction, float distance, float stepSpeed) {
  moving_ = true;
  engine::Transform* self = GetTransform();
  const engine::Vector3 destination = self->Position() + direction * distance;
  // A distance of 5 at speed 2 takes 2.5 seconds.
  const float duration = distance / stepSpeed;
  float elapsed = 0;
  while (elapsed < duration) {
    co_await engine::WaitForNextFrame{};
    const float step = engine::Time::DeltaTime();
    elapsed += step;
    self->SetPosition(self->Position() + direction * step * stepSpeed);
  }
  // The last frame usually oversteps: with one-second frames that leg moves 6 units in three
  // steps, and this puts it back at 5.
  self->SetPosition(destination);
  moving_ = false;
}

ENGINE_REGISTER_TYPE(PlayerMove);

}  // namespace sequencer
