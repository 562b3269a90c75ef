#pragma once
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/math/Vector3.h"
#include "foundation/utility/Random.h"

namespace sequencer {

// Wanders: each step turns a random angle from the object's own forward direction and walks a
// random distance between the bounds at `speed`, then picks the next step.
class PlayerMove : public engine::Behaviour {
 public:
  float minDistance = 1;
  float maxDistance = 10;
  float speed = 1;

  bool isMoving() const { return moving_; }
  // The seeded source its rolls come from; without one, the engine's shared source.
  void SetRandom(Utility::Random* random) { random_ = random; }

  engine::Routine Move(engine::Vector3 direction, float distance, float stepSpeed);

  static void DescribeFields(auto& f) {
    f.Field("minDistance", &PlayerMove::minDistance);
    f.Field("maxDistance", &PlayerMove::maxDistance);
    f.Field("speed", &PlayerMove::speed);
  }

 protected:
  void Update() override;

 private:
  float Roll();

  Utility::Random* random_ = nullptr;
  bool moving_ = false;
};

}  // namespace sequencer
