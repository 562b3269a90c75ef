/*
 * Carries out the steps declared in the header: Activate starts the effect, and Update returns
 * true while the step still runs and false once it is done. Countdowns are set in Activate, so it
 * must run before Update. References are resolved again at each use, and a step whose animator or
 * interpolator has gone reports itself done instead of holding up its caller.
 */
#include "chara/animation/GameActions.h"

#include "chara/animation/CharaAnimator.h"
#include "engine/Time.h"

namespace Corvel {

// A delay of 0.05 s at 0.02 s a frame leaves 0.03, 0.01, then -0.01, so the third call ends it. A
// zero or negative delay ends on the first call.
bool TimeDelayAction::Update() {
  timeRemaining -= engine::Time::DeltaTime();
  return timeRemaining > 0;
}

PlaySoundAction::PlaySoundAction(engine::AudioClip* inClip, const engine::Vector3& inPosition, float inVolume,
                                 bool inWaitUntilComplete)
    : clip(inClip), position(inPosition), volume(inVolume), waitUntilComplete(inWaitUntilComplete) {}

PlaySoundAction::PlaySoundAction(engine::AudioClip* inClip, engine::AudioSource* inSource, float inVolume, bool inLoop,
                                 bool inWaitUntilComplete)
    : clip(inClip), audioSource(inSource), volume(inVolume), waitUntilComplete(inWaitUntilComplete), loop(inLoop) {}

void PlaySoundAction::Activate() {
  // Reset before the clip check, so a missing clip ends the step at the first Update and no time
  // is left over from an earlier run.
  timeRemaining = 0;
  engine::AudioClip* sound = clip.Get();
  if (!sound) return;
  if (engine::AudioSource* source = audioSource.Get()) {
    source->SetClip(sound);
    source->SetVolume(volume);
    source->SetLoop(loop);
    source->Play();
  } else {
    engine::AudioSource::PlayClipAtPoint(sound, position, volume);
  }
  // The wait is one clip length counted down in frame time, not the source's own state: a looping
  // sound plays on after the step has ended.
  timeRemaining = waitUntilComplete ? sound->Length() : 0;
}

bool PlaySoundAction::Update() {
  timeRemaining -= engine::Time::DeltaTime();
  return timeRemaining > 0;
}

SetAnimationTimeAction::SetAnimationTimeAction(CharaAnimator* inAnimator, float inTime)
    : animator(inAnimator), playTime(inTime) {}

void SetAnimationTimeAction::Activate() {
  if (CharaAnimator* a = animator.Get()) a->SetAnimationTime(playTime);
}

CharaAnimationAction::CharaAnimationAction(CharaAnimator* inAnimator, PlayAnimationFunction inPlayFunction, int inLayer,
                                           std::string inAnimationName, engine::WrapMode inWrapMode, bool inCrossFade,
                                           bool inRestart)
    : animator(inAnimator),
      playFunction(std::move(inPlayFunction)),
      layer(inLayer),
      animationName(std::move(inAnimationName)),
      wrapMode(inWrapMode),
      crossFade(inCrossFade),
      restart(inRestart) {}

void CharaAnimationAction::Activate() {
  if (playFunction) playFunction(layer, animationName, wrapMode, crossFade);
  // The rewind follows the play call; the other way round it would set the time before the new
  // animation was asked for.
  if (restart)
    if (CharaAnimator* a = animator.Get()) a->SetAnimationTime(0);
}

bool CharaAnimationAction::Update() {
  // Tested first because waiting on a loop could hold the step open without end.
  if (wrapMode == engine::WrapMode::Loop) return false;
  CharaAnimator* a = animator.Get();
  return a && a->IsAnimationPlaying(animationName);
}

InterpolateAction::InterpolateAction(Interpolator* inInterpolator, float inInterpolationTime,
                                     Interpolator::CurveFunction inCurveFunction, Interpolator::OnUpdateHandler inOnUpdate,
                                     float inNormalizedWaitTime)
    : interpolator(inInterpolator),
      interpolationTime(inInterpolationTime),
      curveFunction(std::move(inCurveFunction)),
      onUpdate(std::move(inOnUpdate)),
      normalizedWaitTime(inNormalizedWaitTime) {}

void InterpolateAction::Activate() {
  // The curve and handler are passed without being moved from, so the action can be activated
  // again.
  if (Interpolator* i = interpolator.Get()) i->Interpolate(interpolationTime, curveFunction, onUpdate);
}

bool InterpolateAction::Update() {
  Interpolator* i = interpolator.Get();
  // Covers an interpolation that ended or was stopped early, when the wait time might never be
  // reached.
  if (!i || !i->IsInterpolating()) return false;
  // With a wait time of 0.25, a normalised time of 0.2 keeps the step running and 0.25 completes
  // it.
  return i->NormalizedTime() < normalizedWaitTime;
}

// Stops whatever the interpolator is running at that moment, without a jump to the target.
void InterpolateAction::Kill() {
  if (Interpolator* i = interpolator.Get()) i->StopInterpolating(false);
}

InterpolateTransformAction::InterpolateTransformAction(InterpolateTransform* inInterpolator,
                                                       GetPositionRotationFunction inGetTargetOrientationFunction,
                                                       float inInterpolationTime, Interpolator::CurveFunction inCurveFunction)
    : interpolator(inInterpolator),
      getTargetOrientationFunction(std::move(inGetTargetOrientationFunction)),
      interpolationTime(inInterpolationTime),
      curveFunction(std::move(inCurveFunction)) {}

void InterpolateTransformAction::Activate() {
  InterpolateTransform* i = interpolator.Get();
  // Without a target function no transition is started; Update then just follows whatever the
  // interpolator is already doing.
  if (!i || !getTargetOrientationFunction) return;
  const PositionRotationPair target = getTargetOrientationFunction();
  i->InterpolateTo(target.position, target.rotation, interpolationTime, curveFunction);
}

bool InterpolateTransformAction::Update() {
  InterpolateTransform* i = interpolator.Get();
  if (!i) return false;
  if (getTargetOrientationFunction) {
    const PositionRotationPair target = getTargetOrientationFunction();
    // Only the target is replaced; the transition is not started again, so its duration is not
    // given anew.
    i->ResetInterpolateTarget(target.position, target.rotation);
  }
  return i->IsInterpolating();
}

void InterpolateTransformAction::Kill() {
  if (InterpolateTransform* i = interpolator.Get()) i->StopInterpolating(true);
}

bool WaitForInterpolatePositionAction::Update() {
  // The lock keeps the interpolator alive for the length of this call; an expired one ends the
  // wait.
  const std::shared_ptr<InterpolatePosition> i = interpolator.lock();
  if (!isWaiting || !i || !i->IsInterpolating()) return false;
  return i->NormalizedTime() < normalizedWaitTime;
}

bool WaitForInterpolateTransformAction::Update() {
  InterpolateTransform* i = interpolator.Get();
  // A wait that starts when nothing is interpolating ends at its first Update.
  if (!isWaiting || !i || !i->IsInterpolating()) return false;
  return i->NormalizedTime() < normalizedWaitTime;
}

}  // namespace Corvel
