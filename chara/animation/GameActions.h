/*
 * The classes here take their parameters at construction and do nothing until Activate, so a step
 * can be built well before it runs. Engine objects are held through Ref and may disappear in
 * between, which the methods check for. Functions given to a step are stored in it, so whatever
 * they capture must stay valid until the step is finished with. Steps that override Update can
 * last over several frames, while the others leave completion to GameAction.
 */
#pragma once
// The kit's action kinds for ActionQueue: delays, sounds, animation plays and times, generic
// calls, interpolations and waits on them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "chara/animation/ActionQueue.h"
#include "chara/animation/IAnimationSyncSource.h"
#include "chara/animation/InterpolatePosition.h"
#include "chara/animation/InterpolateTransform.h"
#include "chara/animation/Interpolator.h"
#include "engine/AudioClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

// A forward declaration is enough for the references and pointers here; the source file includes
// the full type.
class CharaAnimator;

class GenericAction : public GameAction {
 public:
  using ActivateFunction = std::function<void()>;
  explicit GenericAction(ActivateFunction inOnActivate) : onActivate(std::move(inOnActivate)) {}
  void Activate() override {
    // Calling an empty std::function throws, so a step without a function does nothing.
    if (onActivate) onActivate();
  }
  ActivateFunction onActivate;
};

class TimeDelayAction : public GameAction {
 public:
  // Only the duration is stored; the countdown stays at 0 until Activate copies it over.
  explicit TimeDelayAction(float inTimeDuration) : duration(inTimeDuration) {}
  void Activate() override { timeRemaining = duration; }
  bool Update() override;
  // Kept apart from the countdown, so activating again restarts the full delay.
  float duration = 0;
  float timeRemaining = 0;
};

class PlaySoundAction : public GameAction {
 public:
  // At a world position, on a temporary source.
  PlaySoundAction(engine::AudioClip* inClip, const engine::Vector3& inPosition, float inVolume, bool inWaitUntilComplete);
  // On the given source (position zero).
  PlaySoundAction(engine::AudioClip* inClip, engine::AudioSource* inSource, float inVolume, bool inLoop,
                  bool inWaitUntilComplete);
  void Activate() override;
  bool Update() override;

  engine::Ref<engine::AudioClip> clip;
  // Looked up when the step is activated: if the source has gone by then, the clip plays at the
  // position instead, which this constructor leaves at its default.
  engine::Ref<engine::AudioSource> audioSource;
  engine::Vector3 position;
  float volume = 1;
  bool waitUntilComplete = false;
  // Used only when playing on a given source.
  bool loop = false;
  float timeRemaining = 0;
};

// Acts once in Activate and has no wait of its own.
class SetAnimationTimeAction : public GameAction {
 public:
  SetAnimationTimeAction(CharaAnimator* inAnimator, float inTime);
  void Activate() override;
  engine::Ref<CharaAnimator> animator;
  float playTime = 0;
};

// Playing goes through the supplied function, while the rewind and the playing check use the
// animator. Both should therefore concern the same character, or Update watches an animation that
// this step did not start.
class CharaAnimationAction : public GameAction {
 public:
  using PlayAnimationFunction = std::function<std::shared_ptr<IAnimationSyncSource>(
      int layer, std::string_view animationName, engine::WrapMode inWrapMode, bool inCrossFade)>;

  CharaAnimationAction(CharaAnimator* inAnimator, PlayAnimationFunction inPlayFunction, int inLayer,
                       std::string inAnimationName, engine::WrapMode inWrapMode, bool inCrossFade, bool inRestart);
  void Activate() override;
  // A looping animation completes at once; any other runs while the animator plays it.
  bool Update() override;

  engine::Ref<CharaAnimator> animator;
  // The clock it returns is not kept; completion is judged by asking the animator for the
  // animation name.
  PlayAnimationFunction playFunction;
  int layer = 0;
  // An owned copy, since the step may run long after the caller's string is gone.
  std::string animationName;
  // Also decides the waiting: Loop makes the step complete at its first Update.
  engine::WrapMode wrapMode = engine::WrapMode::Default;
  bool crossFade = false;
  bool restart = false;
};

// Completes at the normalised wait time (above 1: at the end); the interpolation runs on.
class InterpolateAction : public GameAction {
 public:
  InterpolateAction(Interpolator* inInterpolator, float inInterpolationTime, Interpolator::CurveFunction inCurveFunction,
                    Interpolator::OnUpdateHandler inOnUpdate, float inNormalizedWaitTime);
  void Activate() override;
  bool Update() override;
  void Kill() override;

  engine::Ref<Interpolator> interpolator;
  float interpolationTime = 0;
  Interpolator::CurveFunction curveFunction;
  Interpolator::OnUpdateHandler onUpdate;
  // Compared with the interpolator's normalised time, so 0 completes at the first Update and 0.5
  // halfway through.
  float normalizedWaitTime = 1;
};

// Moves an object to a target supplied by a function, which lets the target be decided when the
// step starts and not when it is built.
class InterpolateTransformAction : public GameAction {
 public:
  struct PositionRotationPair {
    engine::Vector3 position;
    // Identity by default, so a function that fills in only the position still returns a valid
    // rotation.
    engine::Quaternion rotation = engine::Quaternion::identity;
  };
  using GetPositionRotationFunction = std::function<PositionRotationPair()>;

  InterpolateTransformAction(InterpolateTransform* inInterpolator, GetPositionRotationFunction inGetTargetOrientationFunction,
                             float inInterpolationTime, Interpolator::CurveFunction inCurveFunction);
  void Activate() override;
  // The target is read again every frame: it may move while the transition runs.
  bool Update() override;
  // The object jumps to the target.
  void Kill() override;

  engine::Ref<InterpolateTransform> interpolator;
  // Called in Activate and again in each Update while the interpolator exists, so it should be
  // cheap and free of side effects.
  GetPositionRotationFunction getTargetOrientationFunction;
  float interpolationTime = 0;
  Interpolator::CurveFunction curveFunction;
};

// The position interpolator is a plain object: the action holds it weakly.
class WaitForInterpolatePositionAction : public GameAction {
 public:
  WaitForInterpolatePositionAction(std::weak_ptr<InterpolatePosition> inInterpolator, float inNormalizedWaitTime)
      : interpolator(std::move(inInterpolator)), normalizedWaitTime(inNormalizedWaitTime) {}
  void Activate() override { isWaiting = true; }
  bool Update() override;
  // Ends the wait only; the interpolation itself was started elsewhere and goes on.
  void Kill() override { isWaiting = false; }

  std::weak_ptr<InterpolatePosition> interpolator;
  // Starts true, so Update can wait even before Activate; after Kill, Activate sets it again.
  bool isWaiting = true;
  float normalizedWaitTime = 1;
};

// The counterpart for the transform interpolator, which is an engine component and so is held by
// Ref instead of a weak pointer.
class WaitForInterpolateTransformAction : public GameAction {
 public:
  WaitForInterpolateTransformAction(InterpolateTransform* inInterpolator, float inNormalizedWaitTime)
      : interpolator(inInterpolator), normalizedWaitTime(inNormalizedWaitTime) {}
  void Activate() override { isWaiting = true; }
  bool Update() override;
  void Kill() override { isWaiting = false; }

  engine::Ref<InterpolateTransform> interpolator;
  bool isWaiting = true;
  float normalizedWaitTime = 1;
};

}  // namespace Corvel
