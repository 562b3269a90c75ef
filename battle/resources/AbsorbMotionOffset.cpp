#include "battle/resources/AbsorbMotionOffset.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(AbsorbMotionOffset);

}  // namespace Battle
