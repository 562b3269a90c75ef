/*
 * Eases one colour, or its alpha alone, and writes the same result to an optional image and an
 * optional text.
 */
#include "sequencer/FTweenUIColor.h"

#include "engine/SceneObject.h"

namespace sequencer {

void FTweenUIColor::SetColor(const engine::Color& value) {
  nowColor = value;
  if (image) image->SetColor(value);
  if (text) text->SetColor(value);
}

void FTweenUIColor::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetColor(from);
}

void FTweenUIColor::WriteAlpha() {
  // The image's colour wins over the text's, and SetColor then writes it to both, so with both set
  // the text takes on the image's red, green and blue.
  const engine::Color own = image ? image->GetColor() : text ? text->GetColor() : nowColor;
  SetColor(engine::Color(own.r, own.g, own.b, nowAlpha));
}

void FTweenUIColor::OnPlay() {
  if (onlyAlpha) {
    nowAlpha = from.a;
    WriteAlpha();
  } else {
    SetColor(from);
  }
}

void FTweenUIColor::OnUpdate() {
  if (onlyAlpha) {
    nowAlpha = FMath::Tween(tweenType, from.a, to.a, timeLine);
    WriteAlpha();
  } else {
    SetColor(FMath::TweenColor(tweenType, from, to, timeLine));
  }
}

ENGINE_REGISTER_TYPE(FTweenUIColor);

}  // namespace sequencer
