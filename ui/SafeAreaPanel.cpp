/*
 * Computes the band once on waking and applies it as anchor fractions of the recorded native size.
 */
#include "ui/SafeAreaPanel.h"
#include "engine/SceneObject.h"

#include "app/GameDefine.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace BaseSystem::UI {

void SafeAreaPanel::Awake() {
  _safeArea = ::engine::Rect();
  // The native size, recorded before start-up changed the resolution.
  const float w = GameDefine::GAMEDEFINE::OriginalScreenWidth;
  const float h = GameDefine::GAMEDEFINE::OriginalScreenHeight;
  if (w <= 0 || h <= 0 || w / h < 2) return;
  // On 2400 by 1080 this gives 2040, leaving 180 on each side, so the anchors run from 0.075 to
  // 0.925 across.
  const float e = h / 9 * 17;
  _safeArea = ::engine::Rect((w - e) / 2, 0, e, h);
  auto* rect = dynamic_cast<::engine::RectTransform*>(GetTransform());
  if (!rect) return;
  rect->SetAnchorMin(::engine::Vector2(_safeArea.x / w, _safeArea.y / h));
  rect->SetAnchorMax(::engine::Vector2((_safeArea.x + e) / w, (_safeArea.y + h) / h));
}

ENGINE_REGISTER_TYPE(SafeAreaPanel);

}  // namespace BaseSystem::UI
