/*
 * Awake collects the optional components of the character, and the other methods pass requests on
 * to them, doing nothing for a component that is absent. SetupAnimator must come before
 * PlayAnimationSet and the id form of PlayFacial, which look up their clips in the table it
 * stores. Speed and pause share one stored speed, which ResumeAnimation gives back to the state
 * machine. LateUpdate steps the rig dynamics after the frame's animation, with a burst of extra
 * steps the first time.
 */
#include "chara/animation/ExtensionAnimator.h"

#include <algorithm>
#include <cstring>

#include "chara/dynamics/ConstraintController.h"
#include "chara/dynamics/LookAtController.h"
#include "chara/dynamics/SpringManager.h"
#include "chara/dynamics/TransformLimitController.h"
#include "data/records/OptionRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/Animation.h"

namespace CharacterModel {

ENGINE_REGISTER_TYPE(ExtensionAnimator);

// --- state behaviour -----------------------------------------------------------------------------

ExtensionAnimatorStateBehaviour::ExtensionAnimatorStateBehaviour(std::string stateName)
    : _stateName(std::move(stateName)),
      _stateNameHash(engine::Animator::StringToHash(_stateName)),
      _stateEnterEvent(std::make_unique<BehaviourEventForThis>()),
      _stateExitEvent(std::make_unique<BehaviourEventForThis>()) {}

ExtensionAnimatorStateBehaviour::~ExtensionAnimatorStateBehaviour() {
  for (auto* event : {_stateEnterEvent.get(), _stateExitEvent.get()})
    if (event) event->RemoveAllListeners();
  _stateEnterEvent.reset();
  _stateExitEvent.reset();
}

// The short name hash leaves out the layer, and the layer argument is ignored, so states of the
// same name on two layers both raise the event.
void ExtensionAnimatorStateBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
  if (info.shortNameHash == _stateNameHash && _stateEnterEvent) _stateEnterEvent->Invoke(info);
}

void ExtensionAnimatorStateBehaviour::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) {
  if (info.shortNameHash == _stateNameHash && _stateExitEvent) _stateExitEvent->Invoke(info);
}

// --- facade --------------------------------------------------------------------------------------

void ExtensionAnimator::Awake() {
  // Extra dynamics steps owed to the first LateUpdate, which let the spring bones settle before
  // the character is seen moving.
  _rapidComputeDynamicsCounter = 50;
  engine::SceneObject* object = GetSceneObject();
  _animator = object->GetComponent<engine::Animator>();
  _blendShapeAnimator = object->GetComponent<Corvel::MultiBlendShapeAnimator>();
  _lipSynker = object->GetComponent<Corvel::BlendShapeLipSyncher>();
  _lookAtController = object->GetComponent<Corvel::LookAtController>();
  _constraintController = object->GetComponent<Corvel::ConstraintController>();
  _transformLimitController = object->GetComponent<Corvel::TransformLimitController>();
  _springManager = object->GetComponent<Corvel::SpringManager>();
  // Only the first joint of this name counts: if it carries no audio source, the search does not
  // go on and PlayVoice returns false.
  if (engine::Transform* head = FindTransformFirst(GetTransform(), kVoiceJointName)) {
    _voiceAudioSource = head->GetSceneObject()->GetComponent<engine::AudioSource>();
    if (_voiceAudioSource) {
      // Without a banker yet the option's own default applies.
      data::record::OptionRecord* options =
          data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance()->optionRecord() : nullptr;
      _voiceAudioSource->SetVolume(options ? options->Data().VoiceVolume()
                                           : data::record::OptionRecord::RecordData().VoiceVolume());
    }
  }
  // Stays off until SetupLipSync has given it animation sets to work with.
  if (_lipSynker) _lipSynker->SetEnabled(false);
}

void ExtensionAnimator::SetupAnimator(AnimationSetTable* animationSetTable,
                                      const engine::AnimatorOverrideController* overrideAnicon,
                                      AnimatorSetupHander setupHandler, AnimatorPlayRequestHandler playRequestHandler) {
  _animationSetTable = animationSetTable;
  if (_animator && overrideAnicon) {
    // The handlers receive this copy, here and on later plays, so the clips they swap in do not
    // touch the caller's controller. Without an override the table is still stored, and legacy
    // clips, facials and lip sync work from it.
    _overrideAniconInstance = overrideAnicon->Copy();
    _animator->SetRuntimeAnimatorController(_overrideAniconInstance.get());
    if (setupHandler) setupHandler(_animator.Get(), _overrideAniconInstance.get(), _animationSetTable.Get());
    _aniconPlayRequiestHandler = std::move(playRequestHandler);
  }
  if (_lipSynker && _animationSetTable)
    if (const Corvel::LipSyncAnimationSetsData* lipSync = _animationSetTable->LipSyncTable()) SetupLipSync(lipSync);
}

void ExtensionAnimator::SetupLipSync(const Corvel::LipSyncAnimationSetsData* data) {
  if (!_lipSynker || !data) return;
  _lipSynker->lipSyncAnimationSets = data->data;
  _lipSynker->SetEnabled(true);
}

void ExtensionAnimator::PlayAnimationSet(AnimationSetId id) {
  _lastRequestedAnimationSetId = id;
  AnimationSetTable* table = _animationSetTable.Get();
  const auto index = static_cast<int32_t>(id);
  // With three sets, ids 0 to 2 pass, while -1 and 3 clear both clip names. The requested id has
  // been recorded by then even if it is refused.
  if (!table || index < 0 || index >= static_cast<int32_t>(table->AnimationSetList().size())) {
    _lastRequestedAnimationClipName.reset();
    _lastRequestedFacialClipName.reset();
    return;
  }
  engine::AnimationClip* clip = table->AnimationSetList()[static_cast<size_t>(index)].animClip.Get();
  if (!clip) {
    _lastRequestedAnimationClipName.reset();
    return;
  }
  // Legacy clips cannot run in the state machine, so they go to the object's own animation
  // component under one fixed name.
  if (clip->legacy) {
    if (auto* legacy = GetSceneObject()->GetComponent<engine::Animation>()) {
      legacy->AddClip(clip, kLegacyClipName);
      legacy->Play(kLegacyClipName);
    }
  } else if (_animator && _overrideAniconInstance && _aniconPlayRequiestHandler) {
    _aniconPlayRequiestHandler(_animator.Get(), _overrideAniconInstance.get(), table, id);
    _currentAnimationSpeed = _animator->Speed();
  }
  // Records what was requested, not what played: the name is set even if no legacy component or
  // play handler took the clip.
  _lastRequestedAnimationClipName = clip->Name();
}

void ExtensionAnimator::PlayFacial(FacialId id, bool looping) {
  const AnimationSetTable* table = _animationSetTable.Get();
  const FacialTable* facials = table ? table->GetFacialTable() : nullptr;
  const auto index = static_cast<int32_t>(id);
  // An id out of range returns here and leaves the last facial name as it was; an empty entry
  // within range goes on to the clip overload, which clears the name.
  if (!facials || index < 0 || index >= static_cast<int32_t>(facials->FacialList().size())) return;
  PlayFacial(facials->FacialList()[static_cast<size_t>(index)].Get(), looping);
}

void ExtensionAnimator::PlayFacial(Corvel::MorphAnimation* clip, bool looping) {
  if (!_blendShapeAnimator || !clip) {
    _lastRequestedFacialClipName.reset();
    return;
  }
  _blendShapeAnimator->PlayAnimation(kFacialLayer, clip, kFacialCrossFadeSeconds, looping, nullptr);
  _lastRequestedFacialClipName = clip->Name();
}

void ExtensionAnimator::StopFacial() {
  if (_blendShapeAnimator) _blendShapeAnimator->StopAllAnimation();
}

// True means that a voice source exists and was told to play; the clip itself is not checked.
bool ExtensionAnimator::PlayVoice(engine::AudioClip* clip) {
  if (!_voiceAudioSource) return false;
  _voiceAudioSource->SetClip(clip);
  _voiceAudioSource->Play();
  return true;
}

void ExtensionAnimator::StopVoice() {
  if (_voiceAudioSource) _voiceAudioSource->Stop();
}

void ExtensionAnimator::SetVoiceVolume(float volume) {
  if (_voiceAudioSource) _voiceAudioSource->SetVolume(volume);
}

float ExtensionAnimator::GetVoiceVolume() const { return _voiceAudioSource ? _voiceAudioSource->Volume() : 0.0F; }

void ExtensionAnimator::SetAudioMixerGroup(engine::AudioMixerGroup* group) {
  if (_voiceAudioSource) _voiceAudioSource->SetOutputAudioMixerGroup(group);
}

void ExtensionAnimator::EnableEyeLookAt(float ratio) {
  // The floor keeps an enabled look-at apart from the 0 that DisableEyeLookAt writes: a ratio of 0
  // gives 0.01, 0.6 stays 0.6. There is no upper limit.
  if (_lookAtController) _lookAtController->targettingWeight = std::max(0.01F, ratio);
}

void ExtensionAnimator::DisableEyeLookAt() {
  if (_lookAtController) _lookAtController->targettingWeight = 0;
}

void ExtensionAnimator::SetEyeLookAtTarget(engine::Transform* target) {
  if (_lookAtController) _lookAtController->lookTarget = target;
}

void ExtensionAnimator::SetEyeLookAtTarget(const engine::Vector3& position) {
  if (!_lookAtController) return;
  _lookAtController->lookTargetPosition = position;
  // The transform target has to go for the position to take effect; the overload taking a
  // transform leaves the stored position alone.
  _lookAtController->lookTarget = nullptr;
}

void ExtensionAnimator::EnableDynamicsGroundCollision() {
  if (_springManager) _springManager->collideWithGround = true;
}

void ExtensionAnimator::DisableDynamicsGroundCollision() {
  if (_springManager) _springManager->collideWithGround = false;
}

void ExtensionAnimator::SetAnimationSpeed(float speed) {
  // A speed of -2 is stored as 0. During a pause only this stored value changes, so the state
  // machine stays at 0 until ResumeAnimation.
  _currentAnimationSpeed = std::max(0.0F, speed);
  if (!_isPaused && _animator) _animator->SetSpeed(_currentAnimationSpeed);
}

void ExtensionAnimator::PauseAnimation() {
  // A second pause must not get past this: it would read the speed of 0 set by the first and lose
  // the one to restore.
  if (_isPaused) return;
  _isPaused = true;
  if (_animator) {
    _currentAnimationSpeed = _animator->Speed();
    _animator->SetSpeed(0);
  }
  if (_blendShapeAnimator) _blendShapeAnimator->SetAnimationPaused(true);
  if (_springManager) _springManager->isPaused = true;
}

void ExtensionAnimator::ResumeAnimation() {
  if (!_isPaused) return;
  _isPaused = false;
  // Uses the latest stored speed: paused at 1.5 and then set to 2, the animation resumes at 2.
  if (_animator) _animator->SetSpeed(_currentAnimationSpeed);
  if (_blendShapeAnimator) _blendShapeAnimator->SetAnimationPaused(false);
  if (_springManager) _springManager->isPaused = false;
}

// The order matters: the springs come last, so they follow a pose that constraints and limits have
// already settled. A pause is passed only to the spring manager; constraints and limits go on
// running.
void ExtensionAnimator::UpdateDynamics() {
  if (_constraintController && _constraintController->Enabled()) _constraintController->UpdateConstraints();
  if (_transformLimitController && _transformLimitController->Enabled()) _transformLimitController->Apply();
  if (_springManager && _springManager->Enabled()) _springManager->UpdateDynamics();
}

void ExtensionAnimator::LateUpdate() {
  const int owed = _rapidComputeDynamicsCounter;
  UpdateDynamics();
  // The first call runs one regular step and then 50 owed ones, 51 in all, and leaves the counter
  // at 0. Later frames skip the loop and run a single step.
  if (owed >= 1) {
    do {
      --_rapidComputeDynamicsCounter;
      UpdateDynamics();
    } while (_rapidComputeDynamicsCounter > 0);
  }
}

// The start node itself can match, and names must be equal in full. A match deep under the first
// child wins over a second child that matches directly.
engine::Transform* ExtensionAnimator::FindTransformFirst(engine::Transform* node, const char* name) {
  if (!node || !name) return nullptr;
  if (node->GetSceneObject()->Name() == name) return node;
  for (int i = 0; i < node->ChildCount(); ++i)
    if (engine::Transform* found = FindTransformFirst(node->GetChild(i), name)) return found;
  return nullptr;
}

}  // namespace CharacterModel
