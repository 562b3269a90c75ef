/*
 * Draws both layers of the gauge from its values, range and direction. Value setters clamp and
 * store through Set; UpdateVisuals then turns each value into a fraction from 0 to 1, which
 * UpdateFillRect applies to a rect or a filled image. Both layers depend on the container cached
 * from the now layer's parent, so UpdateCachedReferences must run before UpdateVisuals when a rect
 * changes.
 */
#include "ui/DoubleBar.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Image.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(DoubleBar);

using engine::Mathf;
using engine::RectTransform;
using engine::Vector2;

void DoubleBar::SetNowFillRect(RectTransform* rect) {
  m_NowFillRect = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

void DoubleBar::SetNewFillRect(RectTransform* rect) {
  m_NewFillRect = rect;
  UpdateCachedReferences();
  UpdateVisuals();
}

void DoubleBar::SetDirection(Direction value) {
  if (m_Direction == value) return;
  m_Direction = value;
  UpdateVisuals();
}

void DoubleBar::SetMinValue(float value) {
  // A minimum equal to the maximum is refused, which keeps the range from becoming empty.
  if (Mathf::Approximately(value, m_MaxValue) || m_MinValue == value) return;
  m_MinValue = value;
  // The stored values may lie outside the new range, so they are clamped again.
  Set(m_NowValue, m_NowValue);
  Set(m_NewValue, m_NewValue);
  UpdateVisuals();
}

void DoubleBar::SetMaxValue(float value) {
  if (Mathf::Approximately(value, m_MinValue) || m_MaxValue == value) return;
  m_MaxValue = value;
  Set(m_NowValue, m_NowValue);
  Set(m_NewValue, m_NewValue);
  // Set skips its redraw when a value is unchanged, yet the fraction still moves with the range:
  // 50 is 0.5 of 0 to 100 but 0.25 of 0 to 200.
  UpdateVisuals();
}

void DoubleBar::SetWholeNumbers(bool value) {
  if (m_WholeNumbers == value) return;
  m_WholeNumbers = value;
  Set(m_NowValue, m_NowValue);
  Set(m_NewValue, m_NewValue);
  UpdateVisuals();
}

float DoubleBar::ClampValue(float value) const {
  float clamped = Mathf::Clamp(value, m_MinValue, m_MaxValue);
  if (m_WholeNumbers) clamped = Mathf::Round(clamped);
  return clamped;
}

float DoubleBar::Normalized(float value) const {
  // An empty range has no meaningful fraction and draws as an empty bar.
  if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0;
  return Mathf::InverseLerp(m_MinValue, m_MaxValue, value);
}

void DoubleBar::Set(float& slot, float value) {
  const float clamped = ClampValue(value);
  if (slot == clamped) return;
  slot = clamped;
  UpdateVisuals();
}

float DoubleBar::nowValue() const { return m_WholeNumbers ? Mathf::Round(m_NowValue) : m_NowValue; }
void DoubleBar::SetNowValue(float value) { Set(m_NowValue, value); }
float DoubleBar::newValue() const { return m_WholeNumbers ? Mathf::Round(m_NewValue) : m_NewValue; }
void DoubleBar::SetNewValue(float value) { Set(m_NewValue, value); }

void DoubleBar::SetNormalizedNowValue(float value) {
  SetNowValue(Mathf::Lerp(m_MinValue, m_MaxValue, value));
}
void DoubleBar::SetNormalizedNewValue(float value) {
  SetNewValue(Mathf::Lerp(m_MinValue, m_MaxValue, value));
}

void DoubleBar::ForceUpdateVisuals() {
  UpdateCachedReferences();
  Set(m_NowValue, m_NowValue);
  Set(m_NewValue, m_NewValue);
  UpdateVisuals();
}

void DoubleBar::UpdateCachedReferences() {
  RectTransform* now = m_NowFillRect.Get();
  // The container comes from the now layer alone; without that layer, or a RectTransform as its
  // parent, UpdateVisuals draws neither layer.
  engine::Transform* parent = now ? now->Parent() : nullptr;
  m_FillContainerRect = parent ? dynamic_cast<RectTransform*>(parent) : nullptr;
}

void DoubleBar::UpdateVisuals() {
  // The entries are rebuilt on each pass, so a rect that has been replaced does not stay marked as
  // driven.
  m_Tracker.Clear();
  if (!m_FillContainerRect) return;
  if (RectTransform* now = m_NowFillRect.Get()) {
    m_Tracker.Add(this, now, engine::DrivenTransformProperties::Anchors);
    UpdateFillRect(now, normalizedNowValue());
  }
  if (RectTransform* next = m_NewFillRect.Get()) {
    m_Tracker.Add(this, next, engine::DrivenTransformProperties::Anchors);
    UpdateFillRect(next, normalizedNewValue());
    if (m_isNewShowDiffWithNow) {
      if (RectTransform* now = m_NowFillRect.Get()) {
        // The now layer has to be updated first because its width is read here. With it at x 10
        // and 40 wide, the new layer goes to x 50 and keeps its y.
        const Vector2 position = next->AnchoredPosition();
        next->SetAnchoredPosition({now->AnchoredPosition().x + now->GetRect().width, position.y});
      }
    }
  }
}

void DoubleBar::UpdateFillRect(RectTransform* rect, float fraction) {
  Vector2 anchorMin{0, 0};
  Vector2 anchorMax{1, 1};
  auto* image = rect->GetSceneObject()->GetComponent<engine::Image>();
  if (image && image->GetType() == engine::Image::Type::Filled) {
    // A filled image keeps the full 0 to 1 anchors and shows the value through its fill amount.
    image->SetFillAmount(fraction);
  } else {
    const int axisIndex = static_cast<int>(axis());
    // At a fraction of 0.25, LeftToRight sets anchorMax.x to 0.25, while RightToLeft sets
    // anchorMin.x to 0.75.
    if (reverseValue())
      anchorMin[axisIndex] = 1 - fraction;
    else
      anchorMax[axisIndex] = fraction;
  }
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
}

void DoubleBar::OnEnable() { ForceUpdateVisuals(); }

// Gives up the hold on the anchors; OnEnable takes it again through UpdateVisuals.
void DoubleBar::OnDisable() { m_Tracker.Clear(); }

void DoubleBar::OnRectTransformDimensionsChange() {
  if (IsActive()) UpdateVisuals();
}

}  // namespace BaseSystem::UI
