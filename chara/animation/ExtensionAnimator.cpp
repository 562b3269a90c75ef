#include "chara/animation/ExtensionAnimator.h"

#include <algorithm>

#include "chara/dynamics/DialogChara.h"
#include "chara/dynamics/EyeLookNew.h"
#include "chara/dynamics/SpringManager.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ExtensionAnimator);

void ExtensionAnimator::Awake() { FindParts(); }

void ExtensionAnimator::FindParts() {
  engine::SceneObject* object = GetSceneObject();
  if (!animator_) animator_ = object->GetComponentInChildren<engine::Animator>(true);
  if (!legacy_) legacy_ = object->GetComponentInChildren<engine::Animation>(true);
  if (!voiceSource_)
    if (auto* chara = object->GetComponentInChildren<DialogChara>(true)) voiceSource_ = chara->VoiceSource();
  if (!voiceSource_) voiceSource_ = object->GetComponentInChildren<engine::AudioSource>(true);
}

void ExtensionAnimator::SetupAnimator(AnimationSetTable* table, const engine::AnimatorOverrideController* anicon,
                                      SetupHandler setupHandler, PlayRequest playRequest) {
  FindParts();
  table_ = table;
  if (!animator_ || !anicon) return;
  copy_ = anicon->Copy();
  animator_->SetRuntimeAnimatorController(copy_.get());
  if (setupHandler) setupHandler(animator_.Get(), copy_.get(), table_.Get());
  playRequest_ = std::move(playRequest);
}

void ExtensionAnimator::PlayAnimationSet(int32_t id) {
  currentSet_ = id;
  const AnimationSetTable* table = table_.Get();
  if (!table || id < 0 || id >= table->Count()) return;
  engine::AnimationClip* clip = table->AnimationSetList(id).animClip;
  if (!clip) return;
  if (clip->legacy) {
    if (legacy_) {
      legacy_->AddClip(clip->Name(), clip->length);
      legacy_->Play(clip->Name());
    }
    return;
  }
  if (playRequest_) playRequest_(animator_.Get(), copy_.get(), table, id);
}

void ExtensionAnimator::PlayFacial(int32_t facialId, bool looping) {
  const AnimationSetTable* table = table_.Get();
  if (engine::AnimationClip* clip = table ? table->FacialClip(facialId) : nullptr) PlayFacial(clip, looping);
}

void ExtensionAnimator::PlayFacial(engine::AnimationClip* clip, bool looping) {
  if (!clip) return;
  facial_ = clip;
  facialLooping_ = looping;
  facialFade_ = 0.1F;
}

void ExtensionAnimator::PauseAnimation() {
  if (paused_) return;
  paused_ = true;
  if (animator_) {
    pausedSpeed_ = animator_->Speed();
    animator_->SetSpeed(0);
  }
  if (auto* springs = GetSceneObject()->GetComponentInChildren<SpringManager>(true)) springs->SetEnabled(false);
}

void ExtensionAnimator::ResumeAnimation() {
  if (!paused_) return;
  paused_ = false;
  if (animator_) animator_->SetSpeed(pausedSpeed_);
  if (auto* springs = GetSceneObject()->GetComponentInChildren<SpringManager>(true)) springs->SetEnabled(true);
}

void ExtensionAnimator::EnableEyeLookAt(float ratio) { eyeWeight_ = std::max(ratio, 0.01F); }

void ExtensionAnimator::SetEyeLookAtTarget(const engine::Vector3& position) {
  eyeTarget_ = position;
  for (EyeLookNew* eyes : GetSceneObject()->GetComponentsInChildren<EyeLookNew>(true)) {
    eyes->mode = EyeLookNew::EyeLookMode::LookAtTarget;
    eyes->lookAtTargetPosition = position;
  }
}

void ExtensionAnimator::PlayVoice(engine::AudioClip* clip) {
  if (!voiceSource_ || !clip) return;
  voiceSource_->SetClip(clip);
  voiceSource_->Play();
}

void ExtensionAnimator::StopVoice() {
  if (voiceSource_) voiceSource_->Stop();
}

float ExtensionAnimator::GetVoiceVolume() const { return voiceSource_ ? voiceSource_->Volume() : 0.0F; }

void ExtensionAnimator::SetVoiceVolume(float volume) {
  if (voiceSource_) voiceSource_->SetVolume(volume);
}

}  // namespace Corvel
