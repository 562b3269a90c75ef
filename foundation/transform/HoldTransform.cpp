/*
 * Writes the chosen held values to the local transform, called from either Update or LateUpdate as
 * `_lateUpdate` selects.
 */
#include "foundation/transform/HoldTransform.h"

#include "engine/SceneObject.h"

namespace foundation {

void HoldTransform::Hold() {
  engine::Transform* t = GetTransform();
  if (_holdPosition) t->SetLocalPosition(_afterPosition);
  if (_holdAngle) t->SetLocalEulerAngles(_afterAngle);
  if (_holdRotation) t->SetLocalRotation(_afterRotation);
  if (_holdScale) t->SetLocalScale(_afterScale);
}

ENGINE_REGISTER_TYPE(HoldTransform);

}  // namespace foundation
