/*
 * Reads the forward axis at each call, so turning the object redirects the push.
 */
#include "chara/dynamics/ForceVolume.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ForceVolume);

engine::Vector3 ForceVolume::GetForceOnBone(const SpringBone& /*springBone*/) const {
  return GetTransform()->Forward() * strength;
}

}  // namespace Corvel
