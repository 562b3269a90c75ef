/*
 * Instances come only from Create, as the constructor is private, and should be ended with Destroy
 * or Dispose() while the model is still in the scene. The engine objects are held in Ref members
 * that disposal clears, so afterwards Touch returns null and the touch and visibility setters do
 * nothing. The character can be shared through its pointer but not copied, which leaves one object
 * in charge of each instance.
 */
#pragma once
// A character model outside battle: its instance, animator set-up (state machine or one
// looping state), touch hit-tests, visibility and disposal.
#include <cstdint>
#include <memory>
#include <string>

#include "chara/animation/ActiveTouchCollider.h"
#include "chara/animation/AnimationSetTable.h"
#include "chara/animation/ExtensionAnimator.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine
namespace Battle {
class ActorModelRecipe;
}

namespace OutGame {

class BaseCampCharacter {
 public:
  struct AnimatorSetting {
    // OutgameBehaviour drives a state machine with one state for each bound animation set;
    // SimpleLoop replays one state with a changing clip.
    enum class TransitionAlgorithm : int32_t { OutgameBehaviour = 0, SimpleLoop = 1 };
    engine::Ref<engine::AnimatorOverrideController> anicon;
    TransitionAlgorithm transitionAlgorithm = TransitionAlgorithm::OutgameBehaviour;
  };
  using TransitionAlgorithm = AnimatorSetting::TransitionAlgorithm;

  static constexpr const char* DUMMY_TABLE_RESOURCE = "DummyCharacterAnimations/BaseCampAnimationSetTable";

  // Does not destroy the model instance; see Dispose(bool).
  ~BaseCampCharacter() { Dispose(false); }
  BaseCampCharacter(const BaseCampCharacter&) = delete;
  BaseCampCharacter& operator=(const BaseCampCharacter&) = delete;

  // Null when the recipe, its template, the setting or one of the model's required parts is
  // missing.
  static std::shared_ptr<BaseCampCharacter> Create(const Battle::ActorModelRecipe* modelRecipe,
                                                   const AnimatorSetting* animatorSetting,
                                                   CharacterModel::AnimationSetTable* animationSetTable);
  // Disposes the character held there, when there is one, and empties the holder.
  static void Destroy(std::shared_ptr<BaseCampCharacter>& character);
  // Only loads the table; passing it to Create is up to the caller, and Create then treats it like
  // any other table.
  static CharacterModel::AnimationSetTable* LoadDummyAnimationSetTable();
  // Binds one state's body clip in the controller under dummyClipName and has its facial clip
  // start when stateName is entered.
  static void SetupAnimatorAction(CharacterModel::ExtensionAnimator* extensionAnimator, engine::AnimatorOverrideController* anicon,
                                  const std::string& stateName, const std::string& dummyClipName,
                                  engine::AnimationClip* animClip, Corvel::MorphAnimation* facialClip);

  // The joint hit at the screen point, or null.
  engine::Transform* Touch(const engine::Vector2& screenPoint, const engine::Camera* camera) const;
  void EnableTouch();
  void DisableTouch();
  void SetVisible(bool visible);

  // False after disposal, and also when the engine has destroyed the instance by other means.
  bool isAvailavle() const { return static_cast<bool>(_modelInstance); }
  // The template's name; empty once disposed.
  const std::string& name() const { return _name; }
  CharacterModel::ExtensionAnimator* extensionAnimator() const { return _extensionAnimator.Get(); }
  TransitionAlgorithm animatorTransitionAlgorithm() const { return _algorithm; }
  // True when Create was given no table; disposal sets it back to false.
  bool useDummyAnimationTable() const { return _useDummyAnimationTable; }
  engine::Transform* transform() const { return _transform.Get(); }
  bool disposed() const { return _disposed; }

  // Destroys the model instance; calling it again has no effect.
  void Dispose() { Dispose(true); }

 private:
  BaseCampCharacter() = default;
  void Construct(const engine::SceneObject* modelTemplate, const AnimatorSetting& setting,
                 CharacterModel::AnimationSetTable* table, bool useDummy);
  void Dispose(bool disposing);

  // The root of the model; the collider, animator and transform below belong to it and are cleared
  // together with it.
  engine::Ref<engine::SceneObject> _modelInstance;
  engine::Ref<Corvel::ActiveTouchCollider> _touchCollider;
  std::string _name;
  engine::Ref<CharacterModel::ExtensionAnimator> _extensionAnimator;
  TransitionAlgorithm _algorithm = TransitionAlgorithm::OutgameBehaviour;
  bool _useDummyAnimationTable = false;
  engine::Ref<engine::Transform> _transform;
  bool _disposed = false;
};

}  // namespace OutGame
