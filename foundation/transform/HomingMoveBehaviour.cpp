/*
 * Steps the mover with the frame time, and leaves it alone while no run is active.
 */
#include "foundation/transform/HomingMoveBehaviour.h"

#include "engine/Time.h"
#include "engine/SceneObject.h"

namespace Utility {

ENGINE_REGISTER_TYPE(HomingMoveBehaviour);

void HomingMoveBehaviour::Update() {
  if (_homingMove.isHoming()) _homingMove.Run(engine::Time::DeltaTime());
}

}  // namespace Utility
