/*
 * Drives one property of a UI element over time. Start builds the curve and the element handle and
 * binds two callbacks: one turns elapsed time into an eased factor, the other blends the From and
 * To values by that factor and writes the result. Update runs the two in that order each frame,
 * once the delay is used up and while not paused. A negative mCurrentTime means the delay is still
 * running, so ResetAnimation starts the delay again just by setting that field.
 */
#include "ui/library/KpAnimation.h"

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "ui/library/VyGUI.h"

namespace Kp {

namespace {
// The factor is not clamped, so curves that overshoot carry the property past its end value: from
// 10 to 20 with v = 1.088 gives 20.88.
float Lerp(float from, float to, float v) { return from + (to - from) * v; }
engine::Vector2 Lerp(const engine::Vector2& from, const engine::Vector2& to, float v) {
  return {Lerp(from.x, to.x, v), Lerp(from.y, to.y, v)};
}
engine::Vector3 Lerp(const engine::Vector3& from, const engine::Vector3& to, float v) {
  return {Lerp(from.x, to.x, v), Lerp(from.y, to.y, v), Lerp(from.z, to.z, v)};
}
engine::Color Lerp(const engine::Color& from, const engine::Color& to, float v) {
  return {Lerp(from.r, to.r, v), Lerp(from.g, to.g, v), Lerp(from.b, to.b, v), Lerp(from.a, to.a, v)};
}
}  // namespace

// Constructor and destructor are defined here because the header only forward-declares VyGUI, and
// destroying the unique_ptr to it needs the complete type.
KpAnimation::KpAnimation() = default;
KpAnimation::~KpAnimation() = default;

KpAnimation::ValueType KpAnimation::ValueTypeOf(AnimationTypeKind iKind) {
  switch (iKind) {
    case AnimationTypeKind::ANIM_TYPE_MOVE:
    case AnimationTypeKind::ANIM_TYPE_SCALE:
    case AnimationTypeKind::ANIM_TYPE_SIZE:
      return ValueType::Vector2;
    case AnimationTypeKind::ANIM_TYPE_ROTATE:
      return ValueType::Vector3;
    case AnimationTypeKind::ANIM_TYPE_COLOR:
      return ValueType::Color;
    // The single-axis kinds, width, height and fade animate one number.
    default:
      return ValueType::Float;
  }
}

// The target field depends on the current AnimationType, so set that first. get_if returns null
// for another alternative, which leaves the field as it was.
void KpAnimation::SetFromValue(const Value& iValue) {
  switch (ValueTypeOf(AnimationType)) {
    case ValueType::Float:
      if (auto* v = std::get_if<float>(&iValue)) FromFloatParameter = *v;
      break;
    case ValueType::Vector2:
      if (auto* v = std::get_if<engine::Vector2>(&iValue)) FromVector2Parameter = *v;
      break;
    case ValueType::Vector3:
      if (auto* v = std::get_if<engine::Vector3>(&iValue)) FromVector3Parameter = *v;
      break;
    case ValueType::Color:
      if (auto* v = std::get_if<engine::Color>(&iValue)) FromColorParameter = *v;
      break;
  }
}

void KpAnimation::SetToValue(const Value& iValue) {
  switch (ValueTypeOf(AnimationType)) {
    case ValueType::Float:
      if (auto* v = std::get_if<float>(&iValue)) ToFloatParameter = *v;
      break;
    case ValueType::Vector2:
      if (auto* v = std::get_if<engine::Vector2>(&iValue)) ToVector2Parameter = *v;
      break;
    case ValueType::Vector3:
      if (auto* v = std::get_if<engine::Vector3>(&iValue)) ToVector3Parameter = *v;
      break;
    case ValueType::Color:
      if (auto* v = std::get_if<engine::Color>(&iValue)) ToColorParameter = *v;
      break;
  }
}

void KpAnimation::Start() {
  // Each animation owns its curve: the elastic curves store their defaults in themselves.
  mEasing = Easing(EasingType, EasingInOutType).CreateCurve();
  mGUI = std::make_unique<VyGUI>(GetSceneObject());
  if (!mGUI->IsValid()) {
    engine::Debug::LogWarning("KpAnimation needs a UI element with a rect transform: " + Name());
    // The callbacks are still unbound on this path, so Update does nothing even if IsPause is
    // cleared later.
    IsPause = true;
    return;
  }
  // The calculator is bound once, so switching between one-shot, loop and reverse modes afterwards
  // has no effect. The one-shot endings share a calculator that reads EndAnimationProc again when
  // it finishes.
  switch (EndAnimationProc) {
    case EndAnimationProcKind::END_ANIM_LOOP:
      mCalculateProc = [this] { return _CalculateLoop(); };
      break;
    // Both reverse modes keep alternating direction; the flag only selects the shape of the way
    // back.
    case EndAnimationProcKind::END_ANIM_REVERCE:
      mCalculateProc = [this] { return _CalculateReverce(false); };
      break;
    case EndAnimationProcKind::END_ANIM_REVERCE_LOOP:
      mCalculateProc = [this] { return _CalculateReverce(true); };
      break;
    default:
      mCalculateProc = [this] { return _CalculateOneShot(); };
      break;
  }
  // The property is chosen once: later changes of AnimationType do not rebind the writer.
  mRefreshProc = [this, kind = AnimationType](float v) { _Refresh(kind, v); };
  // Comes last because it reads the element through mGUI and writes the first value through
  // mRefreshProc.
  ResetAnimation();
}

void KpAnimation::ResetAnimation() {
  // A DelayTime of 0.5 starts the clock at -0.5, and a negative delay counts as none.
  mCurrentTime = DelayTime < 0 ? 0 : -DelayTime;
  // Before the first run there is no element handle yet; the first run resets again.
  if (!mGUI || !mGUI->IsValid()) return;
  VyGUI& gui = *mGUI;
  // Takes the element's present value as the start, overwriting the configured From value on every
  // reset.
  if (IsUserBeginSceneObjectParameter) {
    switch (AnimationType) {
      case AnimationTypeKind::ANIM_TYPE_MOVE: FromVector2Parameter = gui.GetPosition(); break;
      case AnimationTypeKind::ANIM_TYPE_MOVE_X: FromFloatParameter = gui.GetPositionX(); break;
      case AnimationTypeKind::ANIM_TYPE_MOVE_Y: FromFloatParameter = gui.GetPositionY(); break;
      case AnimationTypeKind::ANIM_TYPE_SCALE: FromVector2Parameter = gui.GetScale(); break;
      case AnimationTypeKind::ANIM_TYPE_SCALE_X: FromFloatParameter = gui.GetScaleX(); break;
      case AnimationTypeKind::ANIM_TYPE_SCALE_Y: FromFloatParameter = gui.GetScaleY(); break;
      case AnimationTypeKind::ANIM_TYPE_SIZE: FromVector2Parameter = gui.GetSize(); break;
      case AnimationTypeKind::ANIM_TYPE_WIDTH: FromFloatParameter = gui.GetWidth(); break;
      case AnimationTypeKind::ANIM_TYPE_HEIGHT: FromFloatParameter = gui.GetHeight(); break;
      case AnimationTypeKind::ANIM_TYPE_ROTATE: FromVector3Parameter = gui.GetRotate(); break;
      case AnimationTypeKind::ANIM_TYPE_ROTATE_X: FromFloatParameter = gui.GetRotateX(); break;
      case AnimationTypeKind::ANIM_TYPE_ROTATE_Y: FromFloatParameter = gui.GetRotateY(); break;
      case AnimationTypeKind::ANIM_TYPE_ROTATE_Z: FromFloatParameter = gui.GetRotateZ(); break;
      case AnimationTypeKind::ANIM_TYPE_COLOR:
        // An image takes precedence over a text, as in _Refresh. With neither there is no color to
        // animate, so the animation pauses.
        if (gui.GetImageComponent()) FromColorParameter = gui.GetImageColor();
        else if (gui.GetTextComponent()) FromColorParameter = gui.GetTextColor();
        else IsPause = true;
        break;
      case AnimationTypeKind::ANIM_TYPE_FADE: FromFloatParameter = gui.GetAlpha(); break;
    }
  }
  // Shows the start value at once, bypassing the curve. While a delay is pending the element keeps
  // its present look.
  if (!IsPause && mCurrentTime >= 0 && mRefreshProc) mRefreshProc(0);
}

void KpAnimation::Update() {
  if (IsPause || !mCalculateProc) return;
  if (mCurrentTime < 0) {
    mCurrentTime += engine::Time::DeltaTime();
    // Time left over from the delay is dropped. With a delay of 0.05 and frames of 0.02 the clock
    // goes -0.03, -0.01, then 0 instead of 0.01, and the animation advances from the next frame.
    if (mCurrentTime > 0) mCurrentTime = 0;
    return;
  }
  float v = mCalculateProc();
  mRefreshProc(v);
}

float KpAnimation::_CalculateOneShot() {
  mCurrentTime += engine::Time::DeltaTime();
  // An AnimationTime of 0 fails this test at once, so the division is never reached with a zero
  // divisor and the animation ends on its first step.
  if (mCurrentTime < AnimationTime) return Ease(mCurrentTime / AnimationTime);
  // Listeners hear the end before the exact end value is written.
  FinishAnimationEvent.Invoke();
  // Read after the listeners have run, so a listener can still change the ending. The returned 0
  // or 1 bypasses the curve and lands exactly on the From or To value.
  switch (EndAnimationProc) {
    case EndAnimationProcKind::END_ANIM_FRONT_PAUSE:
      IsPause = true;
      return 0;
    case EndAnimationProcKind::END_ANIM_DESTROY:
      engine::Destroy(this);
      // Update still writes the end value after this return, so the object must stay usable until
      // then.
      return 1;
    default:
      IsPause = true;
      return 1;
  }
}

float KpAnimation::_CalculateLoop() {
  float dt = engine::Time::DeltaTime();
  mCurrentTime += dt;
  if (mCurrentTime < AnimationTime) return Ease(mCurrentTime / AnimationTime);
  // Holds the end value between passes while mCurrentTime keeps growing. With AnimationTime 1,
  // LoopInterval 0.5 and frames of 0.25, the frames at 1.0 and 1.25 hold, and the one at 1.5
  // restarts.
  if (LoopInterval > 0 && mLoopIntervalCounter < LoopInterval) {
    mLoopIntervalCounter += dt;
    return Ease(1);
  }
  // Restarts from exactly 0, so time beyond the end of the pass is not carried over.
  mCurrentTime = 0;
  mLoopIntervalCounter = 0;
  return Ease(0);
}

float KpAnimation::_CalculateReverce(bool iReverseCurve) {
  float dt = engine::Time::DeltaTime();
  mCurrentTime += dt;
  float p;
  if (mCurrentTime < AnimationTime) {
    p = mCurrentTime / AnimationTime;
  } else if (LoopInterval > 0 && mLoopIntervalCounter < LoopInterval) {
    mLoopIntervalCounter += dt;
    p = 1;
  } else {
    mCurrentTime = 0;
    mLoopIntervalCounter = 0;
    // The direction flips together with p = 0, which on the way back maps to the end value, so the
    // property does not jump at the turn.
    mReverceFlg = !mReverceFlg;
    p = 0;
  }
  if (!mReverceFlg) return Ease(p);
  // With the quadratic in curve and p = 0.25, the first form gives 1 - 0.0625 = 0.9375, replaying
  // the curve's timing from the far end, and the second gives 0.75^2 = 0.5625, retracing the same
  // path backwards.
  return iReverseCurve ? 1 - Ease(p) : Ease(1 - p);
}

// From and To are read on each call, so changes made while running show at the next write; only
// the kind is fixed.
void KpAnimation::_Refresh(AnimationTypeKind iKind, float v) {
  VyGUI& gui = *mGUI;
  // The element can become invalid after Start, so the handle is tested before each write.
  if (!gui.IsValid()) return;
  switch (iKind) {
    case AnimationTypeKind::ANIM_TYPE_MOVE: {
      engine::Vector2 p = Lerp(FromVector2Parameter, ToVector2Parameter, v);
      gui.SetPosition(p.x, p.y);
      break;
    }
    case AnimationTypeKind::ANIM_TYPE_MOVE_X: gui.SetPositionX(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_MOVE_Y: gui.SetPositionY(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_SCALE: {
      engine::Vector2 s = Lerp(FromVector2Parameter, ToVector2Parameter, v);
      // The animation has only x and y, so the present z scale is passed back unchanged.
      gui.SetScale(s.x, s.y, gui.GetTransform()->LocalScale().z);
      break;
    }
    case AnimationTypeKind::ANIM_TYPE_SCALE_X: gui.SetScaleX(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_SCALE_Y: gui.SetScaleY(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_SIZE: gui.SetSize(Lerp(FromVector2Parameter, ToVector2Parameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_WIDTH: gui.SetWidth(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_HEIGHT: gui.SetHeight(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_ROTATE: gui.SetRotate(Lerp(FromVector3Parameter, ToVector3Parameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_ROTATE_X: gui.SetRotateX(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_ROTATE_Y: gui.SetRotateY(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_ROTATE_Z: gui.SetRotateZ(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
    case AnimationTypeKind::ANIM_TYPE_COLOR: {
      engine::Color c = Lerp(FromColorParameter, ToColorParameter, v);
      if (gui.GetImageComponent()) gui.SetImageColor(c);
      else if (gui.GetTextComponent()) gui.SetTextColor(c);
      break;
    }
    case AnimationTypeKind::ANIM_TYPE_FADE: gui.SetAlpha(Lerp(FromFloatParameter, ToFloatParameter, v)); break;
  }
}

ENGINE_REGISTER_TYPE(KpAnimation);

}  // namespace Kp
