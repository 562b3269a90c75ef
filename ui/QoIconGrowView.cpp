/*
 * Draws a growth level on a row of gauge images: one pass shows the row as empty, a second paints
 * the filled part over it.
 */
#include "ui/QoIconGrowView.h"

#include "engine/SceneObject.h"

namespace QoUI {

void QoIconGrowView::SetGrowLevel(int32_t current, int32_t limit) {
  auto sprite = [this](int index) -> engine::Sprite* {
    // A short sprite list gives null instead of a read past its end.
    return index < static_cast<int>(growGaugeSprite.size()) ? growGaugeSprite[static_cast<size_t>(index)].Get() : nullptr;
  };
  const int count = static_cast<int>(growGaugeImages.size());
  for (int i = 0; i < limit && i < count; ++i) {
    engine::Image* image = growGaugeImages[static_cast<size_t>(i)].Get();
    if (!image) continue;
    image->GetSceneObject()->SetActive(true);
    image->SetSprite(sprite(0));
  }
  for (int i = 0; i < current && i < count; ++i) {
    engine::Image* image = growGaugeImages[static_cast<size_t>(i)].Get();
    // Level 2 of 4 paints two gauges with sprite 1; 4 of 4 paints all four with sprite 2.
    if (image) image->SetSprite(sprite(current == limit ? 2 : 1));
  }
}

bool QoIconGrowView::IsActive() const { return GetSceneObject()->ActiveSelf(); }

void QoIconGrowView::SetIsActive(bool active) { GetSceneObject()->SetActive(active); }

ENGINE_REGISTER_TYPE(QoIconGrowView);

}  // namespace QoUI
