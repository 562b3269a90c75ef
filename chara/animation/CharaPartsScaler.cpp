/*
 * Writes each entry's one scale value to all three axes of its target, skipping entries without a
 * target.
 */
#include "chara/animation/CharaPartsScaler.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CharaPartsScaler);

void CharaPartsScaler::Apply() {
  for (const ScaledObject& entry : scaledObjects)
    if (engine::Transform* t = entry.target.Get()) t->SetLocalScale(engine::Vector3(entry.scale, entry.scale, entry.scale));
}

}  // namespace Corvel
