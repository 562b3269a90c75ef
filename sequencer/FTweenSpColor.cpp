/*
 * Eases a colour, or an alpha alone, over a list of sprite renderers. Enabling and playing first
 * let the list fall back to the object's own sprite, and playing stops there if that yields none.
 * Each update works the value out afresh from `timeLine`, so nothing accumulates between frames.
 */
#include "sequencer/FTweenSpColor.h"

#include "engine/SceneObject.h"
#include "sequencer/TweenSprites.h"

namespace sequencer {

void FTweenSpColor::SetColor(const engine::Color& value) {
  nowColor = value;
  for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites)
    if (sprite) sprite->SetColor(value);
}

void FTweenSpColor::AddSprite(engine::SpriteRenderer* sprite) { TweenSprites::Add(sprites, sprite); }

void FTweenSpColor::SetSprite(int index, engine::SpriteRenderer* sprite) { TweenSprites::Set(sprites, index, sprite); }

void FTweenSpColor::OnEnable() {
  FTween::OnEnable();
  TweenSprites::EnsureOwn(sprites, *this);
  if (initOnEnable) SetColor(from);
}

// Reads each sprite's colour back, so differently tinted sprites keep their tints; nowColor is not
// updated on this path.
void FTweenSpColor::WriteAlpha() {
  for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites) {
    if (!sprite) continue;
    const engine::Color own = sprite->GetColor();
    sprite->SetColor(engine::Color(own.r, own.g, own.b, nowAlpha));
  }
}

void FTweenSpColor::OnPlay() {
  if (!TweenSprites::EnsureOwn(sprites, *this)) return;
  if (onlyAlpha) {
    nowAlpha = from.a;
    WriteAlpha();
  } else {
    SetColor(from);
  }
}

void FTweenSpColor::OnUpdate() {
  if (onlyAlpha) {
    nowAlpha = FMath::Tween(tweenType, from.a, to.a, timeLine);
    WriteAlpha();
  } else {
    SetColor(FMath::TweenColor(tweenType, from, to, timeLine));
  }
}

ENGINE_REGISTER_TYPE(FTweenSpColor);

}  // namespace sequencer
