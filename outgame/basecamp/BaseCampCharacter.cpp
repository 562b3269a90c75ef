/*
 * Builds a character from a model template and wires its animator in one of two ways. With
 * OutgameBehaviour, a setup handler binds the table's clips to the controller's placeholder clips
 * in advance, and playing just sets a number and fires a trigger. With SimpleLoop, there is a
 * single looping state whose clip is swapped at each play. Create checks the parts and calls
 * Construct, which instantiates the model and passes the chosen handlers to the ExtensionAnimator;
 * Dispose destroys the instance and clears the references to it.
 */
#include "outgame/basecamp/BaseCampCharacter.h"

#include "battle/resources/ActorModelRecipe.h"
#include "chara/animation/ActiveRenderers.h"
#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/Transform.h"

namespace OutGame {
namespace {

constexpr const char* kActionNumber = "ActionNumber";
constexpr const char* kCallAction = "CallAction";
constexpr const char* kLoopSlot = "Dummy_Action";
constexpr const char* kLoopState = "IsolateState";

// Needs neither the controller nor the table, since the setup handler has bound the clips
// beforehand. The number is set before the trigger fires, so that the transition it causes sees
// the new id.
void TriggerPlay(engine::Animator* animator, engine::AnimatorOverrideController*, CharacterModel::AnimationSetTable*,
                 CharacterModel::AnimationSetId id) {
  if (!animator) return;
  animator->SetInteger(kActionNumber, static_cast<int32_t>(id));
  animator->SetTrigger(kCallAction);
}

}  // namespace

std::shared_ptr<BaseCampCharacter> BaseCampCharacter::Create(const Battle::ActorModelRecipe* modelRecipe,
                                                             const AnimatorSetting* animatorSetting,
                                                             CharacterModel::AnimationSetTable* animationSetTable) {
  const engine::SceneObject* modelTemplate = modelRecipe ? modelRecipe->modelTemplate.Get() : nullptr;
  if (!modelTemplate || !animatorSetting) return nullptr;
  // The parts are checked on the template, so a model that lacks one is refused before anything is
  // instantiated.
  if (!modelTemplate->GetComponent<Corvel::ActiveRenderers>() || !modelTemplate->GetComponent<CharacterModel::ExtensionAnimator>() ||
      !modelTemplate->GetComponent<Corvel::ActiveTouchCollider>())
    return nullptr;
  std::shared_ptr<BaseCampCharacter> character(new BaseCampCharacter());
  // The last argument records that no table was given, which useDummyAnimationTable() reports
  // later.
  character->Construct(modelTemplate, *animatorSetting, animationSetTable, animationSetTable == nullptr);
  if (!character->_modelInstance) {
    character->Dispose();
    return nullptr;
  }
  // Replaces the instance's own local scale with a uniform one: a recipe scale of 1.2 gives 1.2 on
  // all three axes. Construct has set _transform whenever there is an instance.
  character->_transform->SetLocalScale(engine::Vector3(1, 1, 1) * modelRecipe->scale);
  return character;
}

void BaseCampCharacter::Construct(const engine::SceneObject* modelTemplate, const AnimatorSetting& setting,
                                  CharacterModel::AnimationSetTable* table, bool useDummy) {
  _modelInstance = engine::Instantiate(modelTemplate);
  if (!_modelInstance) return;
  if (auto* combiner = _modelInstance->GetComponentInChildren<Chara::Lighting::SkinnedMeshCombiner>(true)) combiner->Execute();
  _touchCollider = _modelInstance->GetComponent<Corvel::ActiveTouchCollider>();
  _extensionAnimator = _modelInstance->GetComponent<CharacterModel::ExtensionAnimator>();

  CharacterModel::ExtensionAnimator::AnimatorSetupHander setup;
  CharacterModel::ExtensionAnimator::AnimatorPlayRequestHandler play;
  if (setting.transitionAlgorithm == TransitionAlgorithm::SimpleLoop) {
    // Captured as a Ref because the handler is handed to the ExtensionAnimator and may be called
    // when that object is gone.
    engine::Ref<CharacterModel::ExtensionAnimator> facade = _extensionAnimator;
    play = [facade](engine::Animator* animator, engine::AnimatorOverrideController* copy,
                    CharacterModel::AnimationSetTable* t, CharacterModel::AnimationSetId id) {
      if (!animator || !copy || !t) return;
      const auto index = static_cast<size_t>(id);
      // The cast turns a negative id into a huge index, so this one test refuses ids on both sides
      // of the table.
      if (index >= t->AnimationSetList().size()) return;
      const CharacterModel::AnimationSetTable::AnimationSet& set = t->AnimationSetList()[index];
      // The clip goes into the slot before the state is played, so the state starts with the new
      // clip. The facial clip is asked to loop as well, to go on for as long as the body does.
      copy->SetClip(kLoopSlot, set.animClip.Get());
      animator->Play(kLoopState, 0, 0);
      if (facade) facade->PlayFacial(set.facialClip.Get(), true);
    };
  } else {
    engine::Ref<CharacterModel::ExtensionAnimator> facade = _extensionAnimator;
    // The sets bound are those of the table given here; without one nothing is bound.
    engine::Ref<CharacterModel::AnimationSetTable> bound = table;
    setup = [facade, bound](engine::Animator*, engine::AnimatorOverrideController* copy, CharacterModel::AnimationSetTable*) {
      const CharacterModel::AnimationSetTable* t = bound.Get();
      if (!t || !copy) return;
      const auto& sets = t->AnimationSetList();
      // Idle takes its clips from set 1, which the loop below also binds under its own name. Set 0
      // is bound to nothing.
      if (sets.size() > 1) SetupAnimatorAction(facade.Get(), copy, "Idle", "Dummy_Idle", sets[1].animClip.Get(), sets[1].facialClip.Get());
      for (int32_t id = 1; id <= CharacterModel::kAnimationSetIdCount; ++id) {
        // A table may be shorter than the id range: with four sets, ids 1 to 3 are bound and the
        // remaining states keep their placeholder clips.
        if (static_cast<size_t>(id) >= sets.size()) break;
        const std::string name = CharacterModel::AnimationSetIdName(id);
        const auto& set = sets[static_cast<size_t>(id)];
        SetupAnimatorAction(facade.Get(), copy, name, "Dummy" + name, set.animClip.Get(), set.facialClip.Get());
      }
    };
    play = &TriggerPlay;
  }
  // In SimpleLoop mode setup is still empty here, as the clip is chosen at play time.
  if (_extensionAnimator) _extensionAnimator->SetupAnimator(table, setting.anicon.Get(), setup, play);
  _algorithm = setting.transitionAlgorithm;
  _useDummyAnimationTable = useDummy;
  _transform = _modelInstance->GetTransform();
  // Taken from the template, so it does not depend on how the instance is named.
  _name = modelTemplate->Name();
}

// Body and face are bound separately. The body clip replaces the placeholder at once, whereas the
// facial clip is started by a listener each time the animator enters the state. Either clip may be
// null without stopping the other.
void BaseCampCharacter::SetupAnimatorAction(CharacterModel::ExtensionAnimator* extensionAnimator,
                                            engine::AnimatorOverrideController* anicon, const std::string& stateName,
                                            const std::string& dummyClipName, engine::AnimationClip* animClip,
                                            Corvel::MorphAnimation* facialClip) {
  if (animClip && anicon) anicon->SetClip(dummyClipName, animClip);
  if (!facialClip || !extensionAnimator) return;
  auto* behaviour = extensionAnimator->GetAnimatorStateBehaviour<CharacterModel::ExtensionAnimatorStateBehaviour>(stateName);
  if (!behaviour) return;
  // The face loops only if the body clip does; with no body clip it is played without looping.
  const bool looping = animClip && animClip->isLooping;
  // The listener stays registered after this call returns, so it holds Refs and tests both before
  // playing.
  engine::Ref<CharacterModel::ExtensionAnimator> facade(extensionAnimator);
  engine::Ref<Corvel::MorphAnimation> clip(facialClip);
  behaviour->stateEnterEvent()->AddListener([facade, clip, looping](engine::AnimatorStateInfo) {
    if (facade && clip) facade->PlayFacial(clip.Get(), looping);
  });
}

// Other owners of the same pointer keep a disposed object whose isAvailavle() is false.
void BaseCampCharacter::Destroy(std::shared_ptr<BaseCampCharacter>& character) {
  if (!character) return;
  character->Dispose();
  character.reset();
}

CharacterModel::AnimationSetTable* BaseCampCharacter::LoadDummyAnimationSetTable() {
  return engine::Resources::Load<CharacterModel::AnimationSetTable>(DUMMY_TABLE_RESOURCE).Get();
}

// A disabled collider gives null without a raycast, so DisableTouch is enough to make the
// character ignore touches.
engine::Transform* BaseCampCharacter::Touch(const engine::Vector2& screenPoint, const engine::Camera* camera) const {
  if (!_touchCollider || !_touchCollider->Enabled()) return nullptr;
  auto hit = _touchCollider->CheckHitByRaycast(screenPoint, camera);
  return hit ? hit->transform : nullptr;
}

void BaseCampCharacter::EnableTouch() {
  if (_touchCollider) _touchCollider->SetEnabled(true);
}

void BaseCampCharacter::DisableTouch() {
  if (_touchCollider) _touchCollider->SetEnabled(false);
}

void BaseCampCharacter::SetVisible(bool visible) {
  if (!_modelInstance) return;
  if (auto* renderers = _modelInstance->GetComponent<Corvel::ActiveRenderers>()) renderers->SetVisible(visible);
}

// The destructor passes false, which sets the flag but leaves the instance in the scene; removing
// the model takes Dispose() or Destroy. With true, the instance is destroyed first and the
// references to it are cleared afterwards, and a second call returns at the top.
void BaseCampCharacter::Dispose(bool disposing) {
  if (_disposed) return;
  if (disposing) {
    if (!_modelInstance) return;
    engine::Destroy(_modelInstance.Get());
    _modelInstance = nullptr;
    _transform = nullptr;
    _touchCollider = nullptr;
    _name.clear();
    _extensionAnimator = nullptr;
    _useDummyAnimationTable = false;
  }
  _disposed = true;
}

}  // namespace OutGame
