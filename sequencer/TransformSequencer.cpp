/*
 * Forwards each position, rotation or scale it is given to the transform of the object it sits on,
 * turning Euler angles into a quaternion on the way.
 */
#include "sequencer/TransformSequencer.h"

#include "engine/SceneObject.h"
#include "engine/math/Quaternion.h"

namespace sequencer {

ENGINE_REGISTER_TYPE(TransformSequencer);

void TransformSequencer::SetPosition(const engine::Vector3& position) { GetSceneObject()->GetTransform()->SetPosition(position); }

void TransformSequencer::SetRotation(const engine::Vector3& euler) {
  GetSceneObject()->GetTransform()->SetRotation(engine::Quaternion::Euler(euler));
}

void TransformSequencer::SetScale(const engine::Vector3& scale) { GetSceneObject()->GetTransform()->SetLocalScale(scale); }

}  // namespace sequencer
