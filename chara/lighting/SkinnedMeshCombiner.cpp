#include "chara/lighting/SkinnedMeshCombiner.h"

#include "engine/SceneObject.h"

namespace Chara::Lighting {

ENGINE_REGISTER_TYPE(SkinnedMeshCombiner);

void SkinnedMeshCombiner::Execute() {
  if (merged) return;
  merged = true;
  ++executeCount;
}

}  // namespace Chara::Lighting
