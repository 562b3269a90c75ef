/*
 * Supplies the default of zero force for providers that do not override GetForceOnBone.
 */
#include "chara/dynamics/ForceProvider.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ForceProvider);

engine::Vector3 ForceProvider::GetForceOnBone(const SpringBone& /*springBone*/) const { return engine::Vector3::zero; }

}  // namespace Corvel
