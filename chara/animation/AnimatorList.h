#pragma once
// Several state-machine components driven as one: a battle actor's character model (element
// 0) and its weapon model (the last element, when added) play the same states with the same
// parameters and speed. And a player of one clip on an animator through a graph of its own.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/PlayableGraph.h"

namespace engine {
class Transform;
}

namespace CharacterModel {

class ExtensionAnimator;

class AnimatorList {
 public:
  AnimatorList() = default;

  int count() const { return static_cast<int>(_animators.size()); }
  std::vector<float> speeds() const;
  const engine::RefList<engine::Animator>& animators() const { return _animators; }

  // Below 0: every animator under `parent`, inactive ones too, in hierarchy order; 0: those of
  // `parent` itself; above 0: those down to that depth, each node's after its children's.
  const engine::RefList<engine::Animator>& AddChildAnimatorList(engine::Transform* parent, int childDepth);

  // Element 0's; an empty list answers a default state, no clip, 0 or false.
  engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  engine::AnimatorClipInfo GetCurrentAnimatorClipInfo(int layerIndex) const;
  int GetCurrentAnimatorClipInfoCount(int layerIndex) const;
  bool GetBool(int id) const;
  bool IsLoopClip(int layerIndex) const;
  // Empty for an element outside the list or without a current clip.
  std::string ClipName(int listIndex, int layerIndex) const;

  void SetBool(int id, bool value);
  void SetInteger(int id, int value);
  void SetTrigger(int id);
  void SetSpeed(float speed);
  // A fixed-time cross-fade on layer 0 of each, `normalizedTime` as the offset into the state.
  void Play(int stateNameHash, float normalizedTime, float transitionDuration);
  // A switch with no blend on layer 0 of each, at the normalised time.
  void CrossFade(int stateNameHash, float normalizedTime);
  // Fills the override slot of the base clip named `clipName` of that element.
  void AssignMotion(int listIndex, std::string_view clipName, engine::AnimationClip* clip);
  // Fills every slot of that element whose base clip's name starts with `clipStartName`.
  void AssignMotionToEmpty(int listIndex, engine::AnimationClip* clip, std::string_view clipStartName);
  void Pause() { SetSpeed(0); }
  // Speed 1, not a remembered one.
  void Resume() { SetSpeed(1); }
  ExtensionAnimator* GetExtensionAnimator() const;
  // The weapon's: the last element, never the only one.
  void RemoveWeaponAnimation();

 private:
  engine::Animator* First() const { return _animators.empty() ? nullptr : _animators.front().Get(); }
  engine::Animator* At(int listIndex) const;
  static void ChainWalk(engine::Transform* node, int depth, int maximum, engine::RefList<engine::Animator>& into);

  engine::RefList<engine::Animator> _animators;
};

// Plays a clip on an animator through a graph of its own, past the animator's controller.
class AnotherAngleAnimCtrl {
 public:
  explicit AnotherAngleAnimCtrl(engine::Animator* animator);
  void PlayAnimaClip(engine::AnimationClip* clip);
  void StopAnim();

  const engine::PlayableGraph& graph() const { return *m_Graph; }
  const engine::AnimationPlayableOutput& output() const { return m_PlayableOutput; }

 private:
  std::unique_ptr<engine::PlayableGraph> m_Graph;
  engine::AnimationPlayableOutput m_PlayableOutput;
  engine::AnimationClipPlayable m_ClipPlayable;
  engine::Ref<engine::Animator> m_Animator;
};

// A marker scenes may carry.
class SceneObjAnotherAngle : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "CharacterModel.SceneObjAnotherAngle";
};

}  // namespace CharacterModel
