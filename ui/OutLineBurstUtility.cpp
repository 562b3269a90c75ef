/*
 * Finds a label's outline effect and passes it the key of a look; a transform that is no longer
 * alive, or has no effect to find, is skipped.
 */
#include "ui/OutLineBurstUtility.h"

#include "engine/SceneObject.h"
#include "ui/OutlineBurst.h"

namespace foundation {

void OutLineBurstUtility::SetTextEffectColorInSelf(engine::Transform* transfrom, std::string_view key) {
  if (!engine::IsAlive(transfrom)) return;
  if (auto* effect = transfrom->GetSceneObject()->GetComponent<BaseSystem::UI::OutlineBurst>()) effect->SetEffectParams(key);
}

void OutLineBurstUtility::SetTextEffectColorInChildren(engine::Transform* transfrom, std::string_view key) {
  if (!engine::IsAlive(transfrom)) return;
  // Takes a single effect, so further outlines below the transform keep their look.
  if (auto* effect = transfrom->GetSceneObject()->GetComponentInChildren<BaseSystem::UI::OutlineBurst>())
    effect->SetEffectParams(key);
}

}  // namespace foundation
