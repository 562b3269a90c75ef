/*
 * Changes one axis of a rect's anchored position or size delta by reading the whole vector,
 * replacing one component and writing the vector back. The caller must pass a live rect, since `e`
 * is used directly.
 */
#include "foundation/transform/ExRectTransform.h"

namespace BaseSystem::EngineExtensions {

void ExRectTransform::SetAnchoredPositionX(engine::RectTransform* e, float v) {
  engine::Vector2 p = e->AnchoredPosition();
  p.x = v;
  e->SetAnchoredPosition(p);
}

void ExRectTransform::SetAnchoredPositionY(engine::RectTransform* e, float v) {
  engine::Vector2 p = e->AnchoredPosition();
  p.y = v;
  e->SetAnchoredPosition(p);
}

void ExRectTransform::SetSizeDeltaX(engine::RectTransform* e, float v) {
  engine::Vector2 s = e->SizeDelta();
  s.x = v;
  e->SetSizeDelta(s);
}

void ExRectTransform::SetSizeDeltaY(engine::RectTransform* e, float v) {
  engine::Vector2 s = e->SizeDelta();
  s.y = v;
  e->SetSizeDelta(s);
}

}  // namespace BaseSystem::EngineExtensions
