#pragma once
#include <utility>

#include "foundation/behaviours/CachedBehaviour.h"
#include "foundation/transform/HomingMove.h"

namespace Utility {

// Carries a homing mover and steps it with the frame time every frame while it is homing.
class HomingMoveBehaviour : public foundation::CachedBehaviour {
 public:
  HomingMove& homingMove() { return _homingMove; }

  void StartMove(engine::Transform* self, engine::Transform* target, float moveSpeed, float finishRange,
                 bool movableY, HomingMove::Callback onFinish, float maxAngularVelocity) {
    _homingMove.StartHoming(self, target, moveSpeed, finishRange, movableY, std::move(onFinish), maxAngularVelocity);
  }

 protected:
  void Update() override;

 private:
  HomingMove _homingMove;
};

}  // namespace Utility
