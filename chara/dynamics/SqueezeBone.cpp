/*
 * Each update blends the bone's local scale from startScale to endScale by the largest amount
 * found among the source bones. Awake must run first, because Update overwrites the scale that
 * Awake records.
 */
#include "chara/dynamics/SqueezeBone.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SqueezeBone);

using engine::Mathf;
using engine::Vector3;

void SqueezeBone::Awake() { startScale = GetTransform()->LocalScale(); }

float SqueezeBone::ComputeSqueeze() const {
  float squeeze = 0;
  for (const SourceBone& source : sourceBones) {
    const engine::Transform* bone = source.sourceBone.Get();
    const engine::Transform* pivot = source.pivot.Get();
    // A source without a child has no direction to measure.
    if (!bone || !pivot || bone->ChildCount() == 0) continue;
    const Vector3 direction = (bone->GetChild(0)->Position() - bone->Position()).Normalized();
    const float span = source.endDot - source.startDot;
    // With the default 0 and 0.2, a dot of 0.1 gives 0.5. An endDot below startDot also works:
    // from 0.5 to 0.1, a dot of 0.3 gives -0.2 / -0.4 = 0.5.
    const float amount = (Vector3::Dot(direction, pivot->Right()) - source.startDot) / span;
    squeeze = Mathf::Max(squeeze, Mathf::Clamp(amount, 0.0F, 1.0F));
  }
  return squeeze;
}

void SqueezeBone::Update() { GetTransform()->SetLocalScale(Vector3::Lerp(startScale, endScale, ComputeSqueeze())); }

}  // namespace Corvel
