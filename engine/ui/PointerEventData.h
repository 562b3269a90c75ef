#pragma once
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Camera;

// The record of one pointer (a touch or a mouse button) that the input module keeps from
// frame to frame and hands to every pointer event.
class PointerEventData : public BaseEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };
  enum class FramePressState { Pressed = 0, Released = 1, PressedAndReleased = 2, NotChanged = 3 };

  using BaseEventData::BaseEventData;

  // --- objects ------------------------------------------------------------------------------
  SceneObject* PointerEnter() const { return pointerEnter_.Get(); }
  void SetPointerEnter(SceneObject* o) { pointerEnter_ = o; }
  // Setting the press object remembers the previous one as the last press object.
  SceneObject* PointerPress() const { return pointerPress_.Get(); }
  void SetPointerPress(SceneObject* o);
  SceneObject* LastPress() const { return lastPress_.Get(); }
  void SetLastPress(SceneObject* o) { lastPress_ = o; }
  SceneObject* RawPointerPress() const { return rawPointerPress_.Get(); }
  void SetRawPointerPress(SceneObject* o) { rawPointerPress_ = o; }
  SceneObject* PointerDrag() const { return pointerDrag_.Get(); }
  void SetPointerDrag(SceneObject* o) { pointerDrag_ = o; }
  SceneObject* PointerClick() const { return pointerClick_.Get(); }
  void SetPointerClick(SceneObject* o) { pointerClick_ = o; }
  const RaycastResult& PointerCurrentRaycast() const { return pointerCurrentRaycast_; }
  void SetPointerCurrentRaycast(const RaycastResult& r) { pointerCurrentRaycast_ = r; }
  const RaycastResult& PointerPressRaycast() const { return pointerPressRaycast_; }
  void SetPointerPressRaycast(const RaycastResult& r) { pointerPressRaycast_ = r; }
  // The cameras of the raycasters that found the current and the pressed object; none for
  // overlay canvases. Screen-to-local mappings of a drag take the press camera.
  Camera* EnterEventCamera() const;
  Camera* PressEventCamera() const;
  // The objects the pointer is inside, from the enter object up.
  std::vector<Ref<SceneObject>>& Hovered() { return hovered_; }
  const std::vector<Ref<SceneObject>>& Hovered() const { return hovered_; }

  // --- state --------------------------------------------------------------------------------
  bool EligibleForClick() const { return eligibleForClick_; }
  void SetEligibleForClick(bool v) { eligibleForClick_ = v; }
  int PointerId() const { return pointerId_; }
  void SetPointerId(int id) { pointerId_ = id; }
  const Vector2& Position() const { return position_; }
  void SetPosition(const Vector2& v) { position_ = v; }
  const Vector2& Delta() const { return delta_; }
  void SetDelta(const Vector2& v) { delta_ = v; }
  const Vector2& PressPosition() const { return pressPosition_; }
  void SetPressPosition(const Vector2& v) { pressPosition_ = v; }
  float ClickTime() const { return clickTime_; }
  void SetClickTime(float t) { clickTime_ = t; }
  int ClickCount() const { return clickCount_; }
  void SetClickCount(int n) { clickCount_ = n; }
  const Vector2& ScrollDelta() const { return scrollDelta_; }
  void SetScrollDelta(const Vector2& v) { scrollDelta_ = v; }
  bool UseDragThreshold() const { return useDragThreshold_; }
  void SetUseDragThreshold(bool v) { useDragThreshold_ = v; }
  bool Dragging() const { return dragging_; }
  void SetDragging(bool v) { dragging_ = v; }
  InputButton Button() const { return button_; }
  void SetButton(InputButton b) { button_ = b; }

  bool IsPointerMoving() const { return delta_.SqrMagnitude() > 0.0F; }
  bool IsScrolling() const { return scrollDelta_.SqrMagnitude() > 0.0F; }

  std::string ToString() const;

 private:
  Ref<SceneObject> pointerEnter_;
  Ref<SceneObject> pointerPress_;
  Ref<SceneObject> lastPress_;
  Ref<SceneObject> rawPointerPress_;
  Ref<SceneObject> pointerDrag_;
  Ref<SceneObject> pointerClick_;
  RaycastResult pointerCurrentRaycast_;
  RaycastResult pointerPressRaycast_;
  std::vector<Ref<SceneObject>> hovered_;
  bool eligibleForClick_ = false;
  int pointerId_ = -1;
  Vector2 position_;
  Vector2 delta_;
  Vector2 pressPosition_;
  float clickTime_ = 0;
  int clickCount_ = 0;
  Vector2 scrollDelta_;
  bool useDragThreshold_ = true;
  bool dragging_ = false;
  InputButton button_ = InputButton::Left;
};

}  // namespace engine
