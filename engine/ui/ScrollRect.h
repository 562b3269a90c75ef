#pragma once
#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A scroll area: dragging moves its content inside the view (the viewport, else its own rect)
// along the enabled axes; on release the content keeps its velocity, slowing by the
// deceleration rate per second (inertia). Elastic movement lets the content be pulled past the
// edges and springs it back; clamped movement stops it there; unrestricted does neither.
//
// Once per frame (late update) it moves the content by its inertia and, whenever the content
// moved for any reason since the last frame, by code or by an animation too, updates its scroll
// bars and raises onValueChanged with the normalised position.
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  class ScrollRectEvent : public UIEvent<Vector2> {};

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* Viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType GetMovementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float v) { elasticity_ = v; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float v) { decelerationRate_ = v; }
  Scrollbar* HorizontalScrollbar() const { return horizontalScrollbar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* bar) { horizontalScrollbar_ = bar; }
  Scrollbar* VerticalScrollbar() const { return verticalScrollbar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* bar) { verticalScrollbar_ = bar; }
  ScrollRectEvent& onValueChanged() { return onValueChanged_; }

  // Content units per second; y grows upwards.
  const Vector2& Velocity() const { return velocity_; }
  void SetVelocity(const Vector2& v) { velocity_ = v; }
  // Drops the inertia (a drag in progress goes on).
  void StopMovement() { velocity_ = Vector2::zero; }
  bool IsDragging() const { return dragging_; }
  // 0..1 on each axis: (0, 0) with the content's lower-left part in view, (0, 1) at its top.
  Vector2 NormalizedPosition() const;
  // Moves the content so that the axis (0 x, 1 y) reads the value, clamped to 0..1; nothing
  // when the content fits the view on that axis.
  void SetNormalizedPosition(float value, int axis);
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("content", &ScrollRect::content_);
    f.Field("viewport", &ScrollRect::viewport_);
    f.Field("horizontal", &ScrollRect::horizontal_);
    f.Field("vertical", &ScrollRect::vertical_);
    f.Field("movementType", &ScrollRect::movementType_);
    f.Field("elasticity", &ScrollRect::elasticity_);
    f.Field("inertia", &ScrollRect::inertia_);
    f.Field("decelerationRate", &ScrollRect::decelerationRate_);
    f.Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar_);
    f.Field("verticalScrollbar", &ScrollRect::verticalScrollbar_);
    f.Field("onValueChanged", &ScrollRect::onValueChanged_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vector2 min, max;
    bool operator==(const Bounds&) const = default;
  };
  RectTransform* ViewRect() const;
  // Content and view in the view's local space; the content at least as large as the view.
  void UpdateBounds();
  // How far the content must move (after `delta`) to be back inside the view.
  Vector2 CalculateOffset(const Vector2& delta) const;
  void SetContentPosition(Vector2 position);
  void UpdateScrollbars();
  void UpdatePrevData();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1F;
  bool inertia_ = true;
  float decelerationRate_ = 0.135F;
  Ref<Scrollbar> horizontalScrollbar_;
  Ref<Scrollbar> verticalScrollbar_;
  ScrollRectEvent onValueChanged_;

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocal_;
  Vector2 contentStartPosition_;
  Bounds viewBounds_, contentBounds_;
  Bounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
  bool hasPrev_ = false;
};

}  // namespace engine
