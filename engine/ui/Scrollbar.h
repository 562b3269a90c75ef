#pragma once
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A bar whose handle shows which part of a scrolled content is in view: the value (0..1) is
// where the view is, the size (0..1) how much of the content it covers. A scroll area drives
// both; the handle's own placement is not modelled.
class Scrollbar : public UIBehaviour {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  class ScrollEvent : public UIEvent<float> {};

  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* handle) { handleRect_ = handle; }
  Direction GetDirection() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }
  float Value() const { return value_; }
  // Clamped to 0..1; raises onValueChanged when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float Size() const { return size_; }
  void SetSize(float size);
  ScrollEvent& onValueChanged() { return onValueChanged_; }

  static void DescribeFields(auto& f) {
    f.Field("handleRect", &Scrollbar::handleRect_);
    f.Field("direction", &Scrollbar::direction_);
    f.Field("value", &Scrollbar::value_);
    f.Field("size", &Scrollbar::size_);
    f.Field("onValueChanged", &Scrollbar::onValueChanged_);
  }

 private:
  Ref<RectTransform> handleRect_;
  Direction direction_ = Direction::LeftToRight;
  float value_ = 0;
  float size_ = 0.2F;
  ScrollEvent onValueChanged_;
};

}  // namespace engine
