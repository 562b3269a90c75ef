/*
 * Eases an integer sorting order over a list of sprite renderers, writing `from` on play and a
 * value computed afresh from `timeLine` on each update.
 */
#include "sequencer/FTweenSpOrder.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"
#include "sequencer/TweenSprites.h"

namespace sequencer {

void FTweenSpOrder::SetOrder(int value) {
  nowOrder = value;
  for (const engine::Ref<engine::SpriteRenderer>& sprite : sprites)
    if (sprite) sprite->SetSortingOrder(value);
}

void FTweenSpOrder::AddSprite(engine::SpriteRenderer* sprite) { TweenSprites::Add(sprites, sprite); }

void FTweenSpOrder::SetSprite(int index, engine::SpriteRenderer* sprite) { TweenSprites::Set(sprites, index, sprite); }

void FTweenSpOrder::OnEnable() {
  FTween::OnEnable();
  TweenSprites::EnsureOwn(sprites, *this);
  if (initOnEnable) SetOrder(from);
}

void FTweenSpOrder::OnPlay() {
  if (!TweenSprites::EnsureOwn(sprites, *this)) return;
  SetOrder(from);
}

void FTweenSpOrder::OnUpdate() {
  // Easing runs in float, so orders beyond 16777216 in magnitude may lose their last digits.
  const float eased = FMath::Tween(tweenType, static_cast<float>(from), static_cast<float>(to), timeLine);
  // The fraction is dropped, not rounded: an eased 2.9 gives order 2, and -2.9 gives -2.
  SetOrder(engine::math_detail::TruncateToInt32(eased));
}

ENGINE_REGISTER_TYPE(FTweenSpOrder);

}  // namespace sequencer
