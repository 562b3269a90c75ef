/*
 * Attaches a frame image to a target object and animates it by alternately filling and emptying
 * it. SetTargetObject parents the frame to the target, restarts the wipe for a new target and
 * makes the image visible; Update then advances the wipe and reapplies the offsets. The image's
 * enabled flag is the on/off state, so a hidden frame keeps its wipe position.
 */
#include "battle/hud/Cursor.h"

#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Hud {

namespace {
constexpr int kFillBottom = 0;
constexpr int kFillTop = 1;
}  // namespace

void Cursor::Awake() {
  image_ = GetSceneObject()->GetComponent<engine::Image>();
  // Hidden until a target is set or SetActive(true) is called.
  if (image_) image_->SetEnabled(false);
}

void Cursor::SetActive(bool active) {
  if (image_) image_->SetEnabled(active);
}

void Cursor::SetTargetObject(engine::SceneObject* object) {
  if (!object) {
    _targetObject.Reset();
    SetActive(false);
    return;
  }
  // Setting the same target again does not restart the running wipe.
  if (object != _targetObject.Get()) Reset();
  _targetObject = object;
  engine::Transform* own = cachedTransform();
  own->SetParent(object->GetTransform(), false);
  own->SetLocalPosition({0, 0, 0});
  own->SetLocalScale({1, 1, 1});
  // Applied now, because Update would otherwise set the margins only after the frame is already
  // visible.
  ApplyOffsets();
  SetActive(true);
}

engine::Rect Cursor::rect() const {
  auto* r = dynamic_cast<engine::RectTransform*>(GetSceneObject()->GetTransform());
  return r ? r->GetRect() : engine::Rect{};
}

void Cursor::SetRect(const engine::Rect& rect) {
  auto* r = dynamic_cast<engine::RectTransform*>(cachedTransform());
  if (r) {
    r->SetPosition({rect.x, rect.y, 0});
    r->SetSizeDelta({rect.width, rect.height});
  }
  SetEnabled(true);
}

void Cursor::Reset() {
  if (image_) {
    image_->SetFillMethod(engine::Image::FillMethod::Vertical);
    image_->SetFillOrigin(kFillTop);
  }
  time_ = 0;
  reverse_ = false;
}

void Cursor::Update() {
  if (!active()) return;
  time_ += engine::Time::DeltaTime();
  // An animationTime of 0 fails this test, so the division is not reached and the direction flips
  // on each update.
  if (time_ < animationTime) {
    const float t = time_ / animationTime;
    // With a 0.5 second wipe and the linear curve, 0.1 seconds gives a fill of 0.2 going forward
    // and 0.8 in reverse.
    image_->SetFillAmount(animationCurve.Evaluate(reverse_ ? 1 - t : t));
  } else {
    // The next wipe starts from the other edge, so filling and emptying both run downwards.
    image_->SetFillOrigin(image_->FillOrigin() == kFillBottom ? kFillTop : kFillBottom);
    // Time beyond the end of the wipe is dropped, not carried into the next one.
    time_ = 0;
    reverse_ = !reverse_;
  }
  ApplyOffsets();
}

void Cursor::ApplyOffsets() {
  auto* r = dynamic_cast<engine::RectTransform*>(cachedTransform());
  if (!r) return;
  // Right and top are passed on with their sign unchanged, not negated as insets.
  r->SetOffsetMin({rectOffset.left, rectOffset.bottom});
  r->SetOffsetMax({rectOffset.right, rectOffset.top});
}

ENGINE_REGISTER_TYPE(Cursor);

}  // namespace Battle::Hud
