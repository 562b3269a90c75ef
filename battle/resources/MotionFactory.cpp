/*
 * Registers the factory type and creates a motion by loading the animation clip found at the path.
 */
#include "battle/resources/MotionFactory.h"

#include "engine/Resources.h"
#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MotionFactory);

engine::AnimationClip* MotionFactory::Create(const std::string& path, engine::Transform*) {
  return engine::Resources::Load<engine::AnimationClip>(path).Get();
}

}  // namespace Battle
