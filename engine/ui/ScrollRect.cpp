/*
 * Moves a content rect inside a view by drag, inertia and spring-back, and keeps the scroll bars
 * in step. UpdateBounds measures view and content in the view's local space; CalculateOffset and
 * NormalizedPosition read those stored bounds, so they must be refreshed after a move. The drag
 * handlers place the content directly, while LateUpdate glides it after release, measures its
 * speed during a drag and reports changes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// How far an elastic content follows a pull past the edge: less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  // The result grows with the pull but stays below the view size: a pull of 100 in a 200-wide view
  // gives about 43.
  return (1 - 1 / (std::fabs(overStretching) * 0.55F / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0F : 1.0F);
}

Vector2 LocalXY(const Transform* t) { return Vector2(t->LocalPosition().x, t->LocalPosition().y); }

}  // namespace

RectTransform* ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return dynamic_cast<RectTransform*>(GetTransform());
}

// Makes the next late update refresh the bars and raise the event even if nothing moved.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = ViewRect();
  RectTransform* content = content_.Get();
  if (!view) return;
  const Rect viewRect = view->GetRect();
  viewBounds_ = {Vector2(viewRect.XMin(), viewRect.YMin()), Vector2(viewRect.XMax(), viewRect.YMax())};
  if (!content) {
    contentBounds_ = {};
    return;
  }
  // Starting from infinities, the first corner sets both limits. Using all four corners gives an
  // upright box even for rotated content.
  Vector2 lo(Mathf::Infinity, Mathf::Infinity);
  Vector2 hi(-Mathf::Infinity, -Mathf::Infinity);
  for (const Vector3& corner : content->GetWorldCorners()) {
    const Vector3 p = view->InverseTransformPoint(corner);
    lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
    hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
  }
  // A content smaller than the view counts as view-sized, grown around its pivot.
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // For a view 200 high and content 100 high with pivot y 1, the excess of 100 goes wholly
    // below, so content resting at the top counts as in place.
    const float excess = (viewBounds_.max[axis] - viewBounds_.min[axis]) - (hi[axis] - lo[axis]);
    if (excess > 0) {
      lo[axis] -= excess * pivot[axis];
      hi[axis] += excess * (1 - pivot[axis]);
    }
  }
  contentBounds_ = {lo, hi};
}

Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
  Vector2 offset = Vector2::zero;
  if (movementType_ == MovementType::Unrestricted) return offset;
  // Tests a move before it is made. With the view's left at -100 and the content's at -150, a
  // delta of 70 puts it at -80, so the offset is -20. Content at least view-sized can leave a gap
  // on only one side per axis.
  const Vector2 lo = contentBounds_.min + delta;
  const Vector2 hi = contentBounds_.max + delta;
  if (horizontal_) {
    if (lo.x > viewBounds_.min.x)
      offset.x = viewBounds_.min.x - lo.x;
    else if (hi.x < viewBounds_.max.x)
      offset.x = viewBounds_.max.x - hi.x;
  }
  if (vertical_) {
    if (hi.y < viewBounds_.max.y)
      offset.y = viewBounds_.max.y - hi.y;
    else if (lo.y > viewBounds_.min.y)
      offset.y = viewBounds_.min.y - lo.y;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector3& current = content->LocalPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position.x != current.x || position.y != current.y) {
    content->SetLocalPosition(Vector3(position.x, position.y, current.z));
    UpdateBounds();
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  // A press stops gliding content at once, before any drag begins.
  velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  UpdateBounds();
  pointerStartLocal_ = Vector2::zero;
  RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position(), pointerStartLocal_);
  contentStartPosition_ = LocalXY(content_.Get());
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.Button() != PointerEventData::InputButton::Left || !IsActive() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.Position(), local)) return;
  UpdateBounds();
  // Measured from the drag's start rather than added up per event, so content held at an edge
  // meets the pointer again when it comes back.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  // The bounds describe the content where it is now, so the offset is asked for the step from
  // there.
  const Vector2 offset = CalculateOffset(position - LocalXY(content_.Get()));
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0)
        position[axis] -= RubberDelta(offset[axis], viewBounds_.max[axis] - viewBounds_.min[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float dt = Time::UnscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2::zero);
  if (!dragging_ && dt > 0 && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
    Vector2 position = LocalXY(content);
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType_ == MovementType::Elastic && offset[axis] != 0) {
        float speed = velocity_[axis];
        // The target is the edge, with elasticity_ as the smoothing time; the speed is carried
        // over between frames through velocity_.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity_,
                                           Mathf::Infinity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        velocity_[axis] = speed;
      } else if (inertia_) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 is 135 after one second, however many frames that took.
        velocity_[axis] *= std::pow(decelerationRate_, dt);
        if (std::fabs(velocity_[axis]) < 1) velocity_[axis] = 0;
        position[axis] += velocity_[axis] * dt;
      } else {
        velocity_[axis] = 0;
      }
    }
    // The bounds still date from before this step, hence the difference from the content's current
    // position.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - LocalXY(content));
    SetContentPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0) {
    const Vector2 newVelocity = (LocalXY(content) - prevPosition_) / dt;
    // Blends towards the measured speed: at dt 0.02 a fifth of the way. Holding the pointer still
    // lets the velocity fade, so a late release does not fling the content.
    velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
  }
  if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      LocalXY(content) != prevPosition_) {
    UpdateScrollbars();
    // Saved before the event is raised, so a move made by a listener is noticed in the next frame.
    UpdatePrevData();
    onValueChanged_.Invoke(NormalizedPosition());
  }
}

Vector2 ScrollRect::NormalizedPosition() const {
  Vector2 result;
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = contentBounds_.max[axis] - contentBounds_.min[axis];
    const float viewSize = viewBounds_.max[axis] - viewBounds_.min[axis];
    // Nothing is hidden, so the division below would have no range. Otherwise, with 300 hidden and
    // the content's start 150 before the view's, the result is 0.5; an elastic pull can take it
    // outside 0..1.
    if (contentSize <= viewSize) {
      result[axis] = viewBounds_.min[axis] > contentBounds_.min[axis] ? 1.0F : 0.0F;
      continue;
    }
    result[axis] = (viewBounds_.min[axis] - contentBounds_.min[axis]) / (contentSize - viewSize);
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || axis < 0 || axis > 1) return;
  UpdateBounds();
  const float hidden = (contentBounds_.max[axis] - contentBounds_.min[axis]) - (viewBounds_.max[axis] - viewBounds_.min[axis]);
  if (hidden <= 0) return;
  const float wantedMin = viewBounds_.min[axis] - std::clamp(value, 0.0F, 1.0F) * hidden;
  Vector3 position = content->LocalPosition();
  // Shifts by the gap between the wanted and current start of the content. The event is not raised
  // here; LateUpdate does that when it sees the move.
  position[axis] += wantedMin - contentBounds_.min[axis];
  content->SetLocalPosition(position);
  UpdateBounds();
  UpdateScrollbars();
}

void ScrollRect::UpdateScrollbars() {
  const Vector2 normalized = NormalizedPosition();
  auto sizeOn = [&](int axis) {
    const float contentSize = contentBounds_.max[axis] - contentBounds_.min[axis];
    const float viewSize = viewBounds_.max[axis] - viewBounds_.min[axis];
    // The handle shows the visible share: a view of 200 over content of 500 gives 0.4.
    return contentSize > 0 ? std::clamp(viewSize / contentSize, 0.0F, 1.0F) : 1.0F;
  };
  if (Scrollbar* bar = horizontalScrollbar_.Get()) {
    bar->SetSize(sizeOn(0));
    bar->SetValueWithoutNotify(normalized.x);
  }
  if (Scrollbar* bar = verticalScrollbar_.Get()) {
    bar->SetSize(sizeOn(1));
    bar->SetValueWithoutNotify(normalized.y);
  }
}

// The snapshot LateUpdate compares against; the drag speed is measured from its position too.
void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? LocalXY(content_.Get()) : Vector2::zero;
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

ENGINE_REGISTER_TYPE(ScrollRect);

}  // namespace engine
