/*
 * Evaluates the scale curve at `timeLine` and, when `relative`, multiplies it per axis by the
 * scale captured at the start. The floor comes last, so it bounds the product.
 */
#include "sequencer/FTweenCatmullScale.h"

#include "engine/SceneObject.h"
#include "sequencer/FTweenScale.h"

namespace sequencer {

void FTweenCatmullScale::OnPlay() { defaultScale = localScale(); }

void FTweenCatmullScale::OnUpdate() {
  engine::Vector3 s = FMath::CatmullRom(from, c0, to, timeLine);
  if (relative) s = engine::Vector3::Scale(s, defaultScale);
  SetLocalScale(FTweenScale::Floored(s));
}

ENGINE_REGISTER_TYPE(FTweenCatmullScale);

}  // namespace sequencer
