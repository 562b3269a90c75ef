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

void TriggerPlay(engine::Animator* animator, engine::AnimatorOverrideController*, const Corvel::AnimationSetTable*,
                 int32_t id) {
  if (!animator) return;
  animator->SetInteger(kActionNumber, id);
  animator->SetTrigger(kCallAction);
}

}  // namespace

std::shared_ptr<BaseCampCharacter> BaseCampCharacter::Create(const Battle::ActorModelRecipe* modelRecipe,
                                                             const AnimatorSetting* animatorSetting,
                                                             Corvel::AnimationSetTable* animationSetTable) {
  const engine::SceneObject* modelTemplate = modelRecipe ? modelRecipe->modelTemplate.Get() : nullptr;
  if (!modelTemplate || !animatorSetting) return nullptr;
  if (!modelTemplate->GetComponent<Corvel::ActiveRenderers>() || !modelTemplate->GetComponent<Corvel::ExtensionAnimator>() ||
      !modelTemplate->GetComponent<Corvel::ActiveTouchCollider>())
    return nullptr;
  std::shared_ptr<BaseCampCharacter> character(new BaseCampCharacter());
  character->Construct(modelTemplate, *animatorSetting, animationSetTable, animationSetTable == nullptr);
  if (!character->_modelInstance) {
    character->Dispose();
    return nullptr;
  }
  character->_transform->SetLocalScale(engine::Vector3(1, 1, 1) * modelRecipe->scale);
  return character;
}

void BaseCampCharacter::Construct(const engine::SceneObject* modelTemplate, const AnimatorSetting& setting,
                                  Corvel::AnimationSetTable* table, bool useDummy) {
  _modelInstance = engine::Instantiate(modelTemplate);
  if (!_modelInstance) return;
  if (auto* combiner = _modelInstance->GetComponentInChildren<Chara::Lighting::SkinnedMeshCombiner>(true)) combiner->Execute();
  _touchCollider = _modelInstance->GetComponent<Corvel::ActiveTouchCollider>();
  _extensionAnimator = _modelInstance->GetComponent<Corvel::ExtensionAnimator>();

  Corvel::ExtensionAnimator::SetupHandler setup;
  Corvel::ExtensionAnimator::PlayRequest play;
  if (setting.transitionAlgorithm == TransitionAlgorithm::SimpleLoop) {
    engine::Ref<Corvel::ExtensionAnimator> facade = _extensionAnimator;
    play = [facade](engine::Animator* animator, engine::AnimatorOverrideController* copy,
                    const Corvel::AnimationSetTable* t, int32_t id) {
      if (!animator || !copy || !t) return;
      const Corvel::AnimationSetTable::AnimationSet set = t->AnimationSetList(id);
      copy->SetClip(kLoopSlot, set.animClip);
      animator->Play(kLoopState, 0, 0);
      if (facade) facade->PlayFacial(set.facialClip, true);
    };
  } else {
    engine::Ref<Corvel::ExtensionAnimator> facade = _extensionAnimator;
    // The sets bound are those of the table given here; without one nothing is bound.
    engine::Ref<Corvel::AnimationSetTable> bound = table;
    setup = [facade, bound](engine::Animator*, engine::AnimatorOverrideController* copy, const Corvel::AnimationSetTable*) {
      const Corvel::AnimationSetTable* t = bound.Get();
      if (!t || !copy) return;
      if (t->Count() > 1) {
        const auto set = t->AnimationSetList(1);
        SetupAnimatorAction(facade.Get(), copy, "Idle", "Dummy_Idle", set.animClip, set.facialClip);
      }
      for (int32_t id = 1; id <= Corvel::kAnimationSetIdCount; ++id) {
        if (id >= t->Count()) break;
        const std::string name = Corvel::AnimationSetIdName(id);
        const auto set = t->AnimationSetList(id);
        SetupAnimatorAction(facade.Get(), copy, name, "Dummy" + name, set.animClip, set.facialClip);
      }
    };
    play = &TriggerPlay;
  }
  if (_extensionAnimator) _extensionAnimator->SetupAnimator(table, setting.anicon.Get(), setup, play);
  _algorithm = setting.transitionAlgorithm;
  _useDummyAnimationTable = useDummy;
  _transform = _modelInstance->GetTransform();
  _name = modelTemplate->Name();
}

void BaseCampCharacter::SetupAnimatorAction(Corvel::ExtensionAnimator* extensionAnimator,
                                            engine::AnimatorOverrideController* anicon, const std::string& stateName,
                                            const std::string& dummyClipName, engine::AnimationClip* animClip,
                                            engine::AnimationClip* facialClip) {
  if (animClip && anicon) anicon->SetClip(dummyClipName, animClip);
  if (!facialClip || !extensionAnimator) return;
  auto* behaviour = extensionAnimator->GetAnimatorStateBehaviour<Corvel::ExtensionAnimatorStateBehaviour>(stateName);
  if (!behaviour) return;
  const bool looping = animClip && animClip->isLooping;
  engine::Ref<Corvel::ExtensionAnimator> facade(extensionAnimator);
  engine::Ref<engine::AnimationClip> clip(facialClip);
  behaviour->stateEnterEvent.Add([facade, clip, looping](const engine::AnimatorStateInfo&) {
    if (facade && clip) facade->PlayFacial(clip.Get(), looping);
  });
}

void BaseCampCharacter::Destroy(std::shared_ptr<BaseCampCharacter>& character) {
  if (!character) return;
  character->Dispose();
  character.reset();
}

Corvel::AnimationSetTable* BaseCampCharacter::LoadDummyAnimationSetTable() {
  return engine::Resources::Load<Corvel::AnimationSetTable>(DUMMY_TABLE_RESOURCE).Get();
}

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
