#include "engine/animation/AnimationClip.h"

#include "engine/SceneObject.h"

namespace engine {

ENGINE_REGISTER_TYPE(AnimationClip);

}  // namespace engine
