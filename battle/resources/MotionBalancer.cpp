#include "battle/resources/MotionBalancer.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MotionBalancer);

}  // namespace Battle
