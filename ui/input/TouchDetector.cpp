/*
 * Polls the touches every frame and reports changes since the last stored value, not totals. One
 * finger drives the swipe events through prePosition_, and two or more drive the pinch event
 * through preDistance_, using the first two touches only.
 */
#include "ui/input/TouchDetector.h"

#include "app/GameDefine.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// Each axis is divided by its own screen dimension, so equal pixel movements give different
// fractions on a screen that is not square.
Vector2 TouchDetector::GetRatioPosition(const Vector2& position) {
  return Vector2(position.x / GameDefine::GAMEDEFINE::OriginalScreenWidth,
                 position.y / GameDefine::GAMEDEFINE::OriginalScreenHeight);
}

void TouchDetector::Update() {
  int count = Input::TouchCount();
  if (count == 1) {
    engine::Touch touch = Input::GetTouch(0);
    Vector2 p = GetRatioPosition(touch.position);
    if (touch.phase == TouchPhase::Began) {
      prePosition_ = p;
    } else if (touch.phase == TouchPhase::Moved) {
      float dx = p.x - prePosition_.x;
      float dy = p.y - prePosition_.y;
      // On a recorded width of 1000, a move from x 200 to 250 sends 0.05; leftward moves are
      // negative.
      if (dx != 0) onHorizontalSwipeEvent.Invoke(dx);
      if (dy != 0) onVerticalSwipeEvent.Invoke(dy);
      prePosition_ = p;
    }
  } else if (count >= 2) {
    engine::Touch first = Input::GetTouch(0);
    engine::Touch second = Input::GetTouch(1);
    t1RatioPosition_ = GetRatioPosition(first.position);
    t2RatioPosition_ = GetRatioPosition(second.position);
    float distance = Vector2::Distance(t1RatioPosition_, t2RatioPosition_);
    if (second.phase == TouchPhase::Began) {
      preDistance_ = distance;
    } else if (first.phase == TouchPhase::Moved || second.phase == TouchPhase::Moved) {
      // Spreading the fingers from 0.30 to 0.45 apart sends about 0.15; closing them sends a
      // negative value.
      onPinchEvent.Invoke(distance - preDistance_);
      preDistance_ = distance;
    }
  }
}

ENGINE_REGISTER_TYPE(TouchDetector);
