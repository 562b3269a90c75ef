/*
 * Holds the state of a two-layer gauge and derives its axis, orientation and fractions from that
 * state on demand. The rect, direction, range and value setters also refresh the drawing, while
 * the two plain flag setters just store. The normalized getters read through the virtual value
 * getters, so a subclass that overrides those changes what is drawn.
 */
#pragma once
#include "engine/Object.h"
#include "engine/ui/DrivenRectTransformTracker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace BaseSystem::UI {

// A gauge with two fill layers over one range: "now" shows the current value, "new" a second
// one (with isNewShowDiffWithNow it starts where "now" ends, showing the difference). Layers are
// rects whose anchors follow the value, or filled images whose fill amount does. Nothing animates.
class DoubleBar : public engine::UIBehaviour {
 public:
  // The fill directions of the engine's slider.
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  // The numbers index a Vector2 in UpdateFillRect: 0 is x, 1 is y.
  enum class Axis { Horizontal = 0, Vertical = 1 };

  engine::RectTransform* NowFillRect() const { return m_NowFillRect.Get(); }
  void SetNowFillRect(engine::RectTransform* rect);
  engine::RectTransform* NewFillRect() const { return m_NewFillRect.Get(); }
  void SetNewFillRect(engine::RectTransform* rect);

  Direction direction() const { return m_Direction; }
  void SetDirection(Direction value);
  float minValue() const { return m_MinValue; }
  void SetMinValue(float value);
  float maxValue() const { return m_MaxValue; }
  void SetMaxValue(float value);
  bool wholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool value);
  bool isIncrease() const { return m_IsIncrease; }
  // Stored for callers; the drawing does not depend on it.
  void SetIsIncrease(bool value) { m_IsIncrease = value; }
  bool isNewShowDiffWithNow() const { return m_isNewShowDiffWithNow; }
  // Takes effect at the next redraw, for instance through ForceUpdateVisuals.
  void SetIsNewShowDiffWithNow(bool value) { m_isNewShowDiffWithNow = value; }

  virtual float nowValue() const;
  // Range changes store through Set directly and do not call an overridden setter.
  virtual void SetNowValue(float value);
  virtual float newValue() const;
  virtual void SetNewValue(float value);

  float normalizedNowValue() const { return Normalized(nowValue()); }
  void SetNormalizedNowValue(float value);
  float normalizedNewValue() const { return Normalized(newValue()); }
  void SetNormalizedNewValue(float value);

  // Relies on the order of Direction: 0 and 1 are horizontal, 2 and 3 vertical.
  Axis axis() const { return static_cast<int>(m_Direction) < 2 ? Axis::Horizontal : Axis::Vertical; }
  // Reversed directions grow from the far end, so the minimum anchor moves instead of the maximum.
  bool reverseValue() const { return m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom; }

  // Looks up the container again and clamps both values; needed after the now layer has been given
  // another parent.
  void ForceUpdateVisuals();
  const engine::DrivenRectTransformTracker& Tracker() const { return m_Tracker; }

  void OnRectTransformDimensionsChange() override;

  // The container and the tracker are left out because UpdateCachedReferences and UpdateVisuals
  // rebuild them.
  static void DescribeFields(auto& f) {
    f.Field("m_NowFillRect", &DoubleBar::m_NowFillRect);
    f.Field("m_NewFillRect", &DoubleBar::m_NewFillRect);
    f.Field("m_Direction", &DoubleBar::m_Direction);
    f.Field("m_MinValue", &DoubleBar::m_MinValue);
    f.Field("m_MaxValue", &DoubleBar::m_MaxValue);
    f.Field("m_WholeNumbers", &DoubleBar::m_WholeNumbers);
    f.Field("m_IsIncrease", &DoubleBar::m_IsIncrease);
    f.Field("m_isNewShowDiffWithNow", &DoubleBar::m_isNewShowDiffWithNow);
    f.Field("m_NowValue", &DoubleBar::m_NowValue);
    f.Field("m_NewValue", &DoubleBar::m_NewValue);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float ClampValue(float value) const;
  float Normalized(float value) const;
  void UpdateCachedReferences();
  void UpdateVisuals();
  // The rect must not be null; the fraction runs from 0 to 1.
  void UpdateFillRect(engine::RectTransform* rect, float fraction);
  // Stores a clamped, rounded value and re-draws when it changed.
  void Set(float& slot, float value);

  engine::Ref<engine::RectTransform> m_NowFillRect;
  engine::Ref<engine::RectTransform> m_NewFillRect;
  Direction m_Direction = Direction::LeftToRight;
  float m_MinValue = 0;
  float m_MaxValue = 1;
  bool m_WholeNumbers = false;
  bool m_IsIncrease = false;
  bool m_isNewShowDiffWithNow = false;
  // Set keeps this within the range; the getter rounds again while whole numbers are on.
  float m_NowValue = 0;
  float m_NewValue = 0;
  // Parent of the now layer; while it is null neither layer is drawn.
  engine::Ref<engine::RectTransform> m_FillContainerRect;
  engine::DrivenRectTransformTracker m_Tracker;
};

}  // namespace BaseSystem::UI
