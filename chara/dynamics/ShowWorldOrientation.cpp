/*
 * Copies the transform's position and Euler angles into worldPosition and worldRotation on each
 * LateUpdate, overwriting earlier values.
 */
#include "chara/dynamics/ShowWorldOrientation.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ShowWorldOrientation);

void ShowWorldOrientation::LateUpdate() {
  const engine::Transform* transform = GetTransform();
  worldPosition = transform->Position();
  worldRotation = transform->EulerAngles();
}

}  // namespace Corvel
