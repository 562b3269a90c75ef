/*
 * Captures the local position at the start, then writes the curve point for `timeLine`, shifted by
 * that capture when `relative` is set.
 */
#include "sequencer/FTweenCatmullPosition.h"

#include "engine/SceneObject.h"

namespace sequencer {

void FTweenCatmullPosition::OnPlay() { defaultPosition = localPosition(); }

void FTweenCatmullPosition::OnUpdate() {
  engine::Vector3 p = FMath::CatmullRom(from, to, c1, c2, timeLine);
  if (relative) p += defaultPosition;
  SetLocalPosition(p);
}

ENGINE_REGISTER_TYPE(FTweenCatmullPosition);

}  // namespace sequencer
