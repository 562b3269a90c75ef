/*
 * Plays clips by name on the engine's state machine animator and keeps a playback clock beside it
 * that other animations can follow. Create ties the animator and its clock to the same engine
 * component; Play starts a clip there and then records it as the clock's active clip. The clock
 * stores its position as a share of the clip length and advances it itself in Update, and setting
 * it also moves the engine animator, so both jump together.
 */
#include "chara/animation/StateMachineSkinAnimator.h"

#include <algorithm>
#include <cmath>

namespace Corvel {

std::string StateMachineSkinAnimator::StateMachineAnimationSyncSource::Name() const {
  const engine::AnimationClip* clip = activeClip.Get();
  return clip ? clip->Name() : std::string();
}

float StateMachineSkinAnimator::StateMachineAnimationSyncSource::Length() const {
  const engine::AnimationClip* clip = activeClip.Get();
  return clip ? clip->length() : 0.0F;
}

float StateMachineSkinAnimator::StateMachineAnimationSyncSource::Speed() const {
  const engine::Animator* animator = stateMachineAnimator.Get();
  return animator ? animator->Speed() : 0.0F;
}

void StateMachineSkinAnimator::StateMachineAnimationSyncSource::SetSpeed(float speed) {
  if (engine::Animator* animator = stateMachineAnimator.Get()) animator->SetSpeed(speed);
}

void StateMachineSkinAnimator::StateMachineAnimationSyncSource::SetNormalizedTime(float value) {
  normalizedPlaybackTime = value;
  const engine::AnimationClip* clip = activeClip.Get();
  engine::Animator* animator = stateMachineAnimator.Get();
  if (clip && animator) animator->Play(clip->Name(), DefaultAnimationLayer, value);
}

void StateMachineSkinAnimator::StateMachineAnimationSyncSource::SetTime(float time) {
  const float length = Length();
  // Time is stored as a share of the clip, so without a clip, or with one of nearly no length, the
  // call is ignored rather than dividing by zero.
  if (length > 0.0001F) SetNormalizedTime(time / length);
}

void StateMachineSkinAnimator::StateMachineAnimationSyncSource::Update(float deltaTime) {
  const float length = Length();
  if (!(length > 0.0001F)) return;
  // A 2 second clip at speed 1 gains 0.25 from a step of 0.5 seconds.
  normalizedPlaybackTime += Speed() * deltaTime / length;
  if (wrapMode == engine::WrapMode::Loop && normalizedPlaybackTime >= 1) {
    // One step for any number of whole loops.
    float wrapped = normalizedPlaybackTime - std::floor(normalizedPlaybackTime);
    // An infinite position minus its floor is not a number and fails this test, so the clip
    // restarts at 0. Ordinarily 3.25 wraps to 0.25.
    if (!(wrapped >= 0 && wrapped < 1)) wrapped = 0;
    SetNormalizedTime(wrapped);
  }
}

std::unique_ptr<StateMachineSkinAnimator> StateMachineSkinAnimator::Create(engine::SceneObject* object, int) {
  if (!engine::IsAlive(object)) return nullptr;
  auto* component = object->GetComponent<engine::Animator>();
  if (!component) return nullptr;
  auto animator = std::make_unique<StateMachineSkinAnimator>();
  animator->animator = component;
  animator->syncSource = std::make_shared<StateMachineAnimationSyncSource>();
  animator->syncSource->stateMachineAnimator = component;
  // Names are collected once, here; Play searches the controller's current clips instead of this
  // list.
  if (const engine::RuntimeAnimatorController* controller = component->GetRuntimeAnimatorController())
    for (const engine::AnimationClip* clip : controller->AnimationClips()) animator->animationNames.push_back(clip->Name());
  return animator;
}

// Turns seconds into a share of the clip length, capped at 0.2: 0.3 seconds over a 3 second clip
// gives 0.1, and 1 second over 2 gives 0.2 instead of 0.5. No value means a hard cut.
std::optional<float> StateMachineSkinAnimator::NormalizedCrossFadeDuration(float crossFadeTime, float length) {
  if (!(crossFadeTime > 0.001F && length > 0.001F)) return std::nullopt;
  return std::min(crossFadeTime / length, 0.2F);
}

std::shared_ptr<IAnimationSyncSource> StateMachineSkinAnimator::GetSyncSource(int layer) const {
  // Other layers have no clock, so callers must expect null.
  return layer == DefaultAnimationLayer ? syncSource : nullptr;
}

bool StateMachineSkinAnimator::Play(int layer, std::string_view animationName, engine::WrapMode wrapMode,
                                    float crossFadeTime) {
  engine::Animator* component = animator.Get();
  if (layer != DefaultAnimationLayer || !component) return false;
  const engine::RuntimeAnimatorController* controller = component->GetRuntimeAnimatorController();
  if (!controller) return false;
  engine::AnimationClip* clip = nullptr;
  for (engine::AnimationClip* candidate : controller->AnimationClips())
    if (candidate->Name() == animationName) {
      clip = candidate;
      break;
    }
  if (!clip) return false;
  // The clip that is already active keeps running and is not started over; the call still counts
  // as a success.
  if (syncSource->Name() == animationName) return true;
  // The length is that of the outgoing clip, so this must come before activeClip is replaced. With
  // no active clip the length is 0, which selects the hard cut.
  if (const std::optional<float> share = NormalizedCrossFadeDuration(crossFadeTime, syncSource->Length()))
    component->CrossFade(animationName, *share, DefaultAnimationLayer, 0.0F);
  else
    component->Play(animationName, DefaultAnimationLayer, 0.0F);
  syncSource->activeClip = clip;
  syncSource->wrapMode = wrapMode;
  return true;
}

}  // namespace Corvel
