/*
 * Drives a material's colour in two modes: the full mode goes through SetColor to the main colour,
 * the alpha-only mode through WriteAlpha to the property named by `materialColorName`. Both show
 * `from` in OnPlay, before a first OnUpdate.
 */
#include "sequencer/FTweenColorMaterial.h"

#include "engine/SceneObject.h"

namespace sequencer {

void FTweenColorMaterial::SetColor(const engine::Color& value) {
  nowColor = value;
  if (material) material->SetMainColor(value);
}

void FTweenColorMaterial::Awake() {
  if (material) firstColor = material->GetMainColor();
}

void FTweenColorMaterial::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetColor(from);
}

void FTweenColorMaterial::OnDestroy() {
  FTween::OnDestroy();
  if (restoreMaterialOnExit) SetColor(firstColor);
}

void FTweenColorMaterial::WriteAlpha() {
  if (!material) return;
  // Red, green and blue are read again on this write, so a main colour changed elsewhere during
  // the tween is picked up.
  const engine::Color main = material->GetMainColor();
  material->SetColor(materialColorName, engine::Color(main.r, main.g, main.b, nowAlpha));
}

void FTweenColorMaterial::OnPlay() {
  if (onlyAlpha) {
    nowAlpha = from.a;
    WriteAlpha();
  } else {
    SetColor(from);
  }
}

void FTweenColorMaterial::OnUpdate() {
  if (onlyAlpha) {
    nowAlpha = FMath::Tween(tweenType, from.a, to.a, timeLine);
    WriteAlpha();
  } else {
    SetColor(FMath::TweenColor(tweenType, from, to, timeLine));
  }
}

ENGINE_REGISTER_TYPE(FTweenColorMaterial);

}  // namespace sequencer
