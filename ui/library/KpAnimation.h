#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"
#include "ui/library/Easing.h"
#include "ui/library/EasingBase.h"
#include "ui/library/KpCallback.h"

namespace Kp {

class VyGUI;

// Animates one property of its UI element from a start to an end value over a set time,
// after a set delay, shaped by an easing curve; at the end it pauses, snaps back, destroys
// itself, loops or plays back and forth.
class KpAnimation : public engine::Behaviour {
 public:
  enum class AnimationTypeKind : int32_t {
    ANIM_TYPE_MOVE = 0,
    ANIM_TYPE_MOVE_X = 1,
    ANIM_TYPE_MOVE_Y = 2,
    ANIM_TYPE_SCALE = 3,
    ANIM_TYPE_SCALE_X = 4,
    ANIM_TYPE_SCALE_Y = 5,
    ANIM_TYPE_SIZE = 6,
    ANIM_TYPE_WIDTH = 7,
    ANIM_TYPE_HEIGHT = 8,
    ANIM_TYPE_ROTATE = 9,
    ANIM_TYPE_ROTATE_X = 10,
    ANIM_TYPE_ROTATE_Y = 11,
    ANIM_TYPE_ROTATE_Z = 12,
    ANIM_TYPE_COLOR = 13,
    ANIM_TYPE_FADE = 14,
  };
  enum class EndAnimationProcKind : int32_t {
    END_ANIM_PAUSE = 0,
    END_ANIM_FRONT_PAUSE = 1,
    END_ANIM_DESTROY = 2,
    END_ANIM_LOOP = 3,
    END_ANIM_REVERCE = 4,
    END_ANIM_REVERCE_LOOP = 5,
  };

  // An event without arguments. Copies share one set of listeners, so an info handed to
  // several starters gives all of them the same event; cloning a component copies only the
  // listeners set in the scene data, into an event of its own.
  class AnimationEvent {
   public:
    AnimationEvent() : mEvent(std::make_shared<engine::UIEvent<>>()) {}
    engine::UIEvent<>::Token AddListener(engine::UIEvent<>::Listener iListener) {
      return mEvent->AddListener(std::move(iListener));
    }
    bool RemoveListener(engine::UIEvent<>::Token iToken) { return mEvent->RemoveListener(iToken); }
    void RemoveAllListeners() { mEvent->RemoveAllListeners(); }
    void Invoke() const { mEvent->Invoke(); }
    engine::UIEvent<>& Event() const { return *mEvent; }
    bool SameEvent(const AnimationEvent& iOther) const { return mEvent == iOther.mEvent; }

    bool ReadField(const nlohmann::json& value, const engine::ReferenceResolver& resolve) {
      return mEvent->ReadField(value, resolve);
    }
    void CopyField(const AnimationEvent& src) {
      mEvent = std::make_shared<engine::UIEvent<>>();
      mEvent->CopyField(*src.mEvent);
    }
    void RemapField(const engine::ReferenceRemap& remap) { mEvent->RemapField(remap); }

   private:
    std::shared_ptr<engine::UIEvent<>> mEvent;
  };

  // A start or end value of any of the kinds' value types.
  using Value = std::variant<float, engine::Vector2, engine::Vector3, engine::Color>;

  KpAnimation();
  ~KpAnimation() override;

  // Rewinds to the start (after the delay); does not clear IsPause.
  void ResetAnimation();

  // --- settings -----------------------------------------------------------------------------
  bool IsPause = false;
  float AnimationTime = 1;
  float DelayTime = 0;
  AnimationTypeKind AnimationType = AnimationTypeKind::ANIM_TYPE_MOVE;
  bool IsUserBeginSceneObjectParameter = false;
  Easing::EasingTypeKind EasingType = Easing::EasingTypeKind::EASING_TYPE_LINEAR;
  Easing::EasingInOutTypeKind EasingInOutType = Easing::EasingInOutTypeKind::EASING_INOUT_TYPE_IN;
  EndAnimationProcKind EndAnimationProc = EndAnimationProcKind::END_ANIM_PAUSE;
  float LoopInterval = 0;
  AnimationEvent FinishAnimationEvent;
  float FromFloatParameter = 0;
  float ToFloatParameter = 0;
  engine::Vector2 FromVector2Parameter = engine::Vector2::zero;
  engine::Vector2 ToVector2Parameter = engine::Vector2::zero;
  engine::Vector3 FromVector3Parameter = engine::Vector3::zero;
  engine::Vector3 ToVector3Parameter = engine::Vector3::zero;
  engine::Color FromColorParameter = engine::Color(1, 1, 1, 1);
  engine::Color ToColorParameter = engine::Color(1, 1, 1, 1);

  // Stores a value into the From or To field that the kind's value type selects; a value of
  // another type is ignored.
  void SetFromValue(const Value& iValue);
  void SetToValue(const Value& iValue);

  // The curve made at the first run (null before it).
  EasingBase* GetEasing() const { return mEasing.get(); }

  static void DescribeFields(auto& f) {
    f.Field("IsPause", &KpAnimation::IsPause);
    f.Field("AnimationTime", &KpAnimation::AnimationTime);
    f.Field("DelayTime", &KpAnimation::DelayTime);
    f.Field("AnimationType", &KpAnimation::AnimationType);
    f.Field("IsUserBeginSceneObjectParameter", &KpAnimation::IsUserBeginSceneObjectParameter);
    f.Field("EasingType", &KpAnimation::EasingType);
    f.Field("EasingInOutType", &KpAnimation::EasingInOutType);
    f.Field("EndAnimationProc", &KpAnimation::EndAnimationProc);
    f.Field("LoopInterval", &KpAnimation::LoopInterval);
    f.Field("FinishAnimationEvent", &KpAnimation::FinishAnimationEvent);
    f.Field("FromFloatParameter", &KpAnimation::FromFloatParameter);
    f.Field("ToFloatParameter", &KpAnimation::ToFloatParameter);
    f.Field("FromVector2Parameter", &KpAnimation::FromVector2Parameter);
    f.Field("ToVector2Parameter", &KpAnimation::ToVector2Parameter);
    f.Field("FromVector3Parameter", &KpAnimation::FromVector3Parameter);
    f.Field("ToVector3Parameter", &KpAnimation::ToVector3Parameter);
    f.Field("FromColorParameter", &KpAnimation::FromColorParameter);
    f.Field("ToColorParameter", &KpAnimation::ToColorParameter);
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  enum class ValueType { Float, Vector2, Vector3, Color };
  static ValueType ValueTypeOf(AnimationTypeKind iKind);

  float _CalculateOneShot();
  float _CalculateLoop();
  float _CalculateReverce(bool iReverseCurve);
  void _Refresh(AnimationTypeKind iKind, float iValue);
  float Ease(float iPos) const { return mEasing->Calculate(iPos); }

  std::unique_ptr<VyGUI> mGUI;
  float mCurrentTime = 0;
  float mLoopIntervalCounter = 0;
  bool mReverceFlg = false;
  std::unique_ptr<EasingBase> mEasing;
  KpReturnCallback<float> mCalculateProc;
  KpCallback<float> mRefreshProc;
};

}  // namespace Kp
