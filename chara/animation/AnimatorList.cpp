/*
 * Drives a list of animators in step: parameters, speed and state changes go to each non-null
 * element, while state queries are answered by element 0 alone. Calls that take a list index go
 * through At, which turns an index outside the list into null, and the caller then does nothing or
 * returns an empty name. The list grows by appending and shrinks from its end, so the order in
 * which models are added decides which one answers queries and which one can be removed.
 * AnotherAngleAnimCtrl works apart from the list, with one animator and its own graph.
 */
#include "chara/animation/AnimatorList.h"

#include "chara/animation/ExtensionAnimator.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/AnimatorOverrideController.h"

namespace CharacterModel {

ENGINE_REGISTER_TYPE(SceneObjAnotherAngle);

// Keeps one entry per element, so an index here matches the list's; an empty reference reads as 0,
// the same value as a paused animator.
std::vector<float> AnimatorList::speeds() const {
  std::vector<float> result;
  result.reserve(_animators.size());
  for (const auto& animator : _animators) result.push_back(animator ? animator->Speed() : 0.0F);
  return result;
}

// Appends without clearing or looking for duplicates: a second call with the same parent lists its
// animators twice, and they then receive each command twice. The returned reference is the member
// itself, so it shows later additions and removals too.
const engine::RefList<engine::Animator>& AnimatorList::AddChildAnimatorList(engine::Transform* parent, int childDepth) {
  if (!parent) return _animators;
  engine::SceneObject* object = parent->GetSceneObject();
  if (childDepth < 0) {
    for (engine::Animator* animator : object->GetComponentsInChildren<engine::Animator>(true)) _animators.emplace_back(animator);
  } else if (childDepth == 0) {
    for (engine::Animator* animator : object->GetComponents<engine::Animator>()) _animators.emplace_back(animator);
  } else {
    engine::RefList<engine::Animator> found;
    // The parent counts as depth 0, so a childDepth of 1 covers the parent and its direct
    // children.
    ChainWalk(parent, 0, childDepth, found);
    _animators.insert(_animators.end(), found.begin(), found.end());
  }
  return _animators;
}

// Recursing before collecting puts the parent last: with childDepth 1 and a parent P with children
// A and B, the order is A, B, P. On an empty list, element 0, which answers the queries, is then
// A's animator.
void AnimatorList::ChainWalk(engine::Transform* node, int depth, int maximum, engine::RefList<engine::Animator>& into) {
  if (depth > maximum) return;
  for (int i = 0; i < node->ChildCount(); ++i) ChainWalk(node->GetChild(i), depth + 1, maximum, into);
  for (engine::Animator* animator : node->GetSceneObject()->GetComponents<engine::Animator>()) into.emplace_back(animator);
}

engine::Animator* AnimatorList::At(int listIndex) const {
  if (listIndex < 0 || listIndex >= count()) return nullptr;
  return _animators[static_cast<size_t>(listIndex)].Get();
}

engine::AnimatorStateInfo AnimatorList::GetCurrentAnimatorStateInfo(int layerIndex) const {
  engine::Animator* first = First();
  return first ? first->GetCurrentAnimatorStateInfo(layerIndex) : engine::AnimatorStateInfo{};
}

engine::AnimatorClipInfo AnimatorList::GetCurrentAnimatorClipInfo(int layerIndex) const {
  engine::Animator* first = First();
  if (!first) return {};
  // A layer may report several clips at once, for instance during a blend; only the first entry is
  // returned.
  const std::vector<engine::AnimatorClipInfo> entries = first->GetCurrentAnimatorClipInfo(layerIndex);
  return entries.empty() ? engine::AnimatorClipInfo{} : entries.front();
}

int AnimatorList::GetCurrentAnimatorClipInfoCount(int layerIndex) const {
  engine::Animator* first = First();
  return first ? first->GetCurrentAnimatorClipInfoCount(layerIndex) : 0;
}

bool AnimatorList::GetBool(int id) const {
  engine::Animator* first = First();
  return first && first->GetBool(id);
}

bool AnimatorList::IsLoopClip(int layerIndex) const {
  const engine::AnimationClip* clip = GetCurrentAnimatorClipInfo(layerIndex).clip;
  return clip && clip->isLooping;
}

std::string AnimatorList::ClipName(int listIndex, int layerIndex) const {
  engine::Animator* animator = At(listIndex);
  if (!animator) return {};
  const std::vector<engine::AnimatorClipInfo> entries = animator->GetCurrentAnimatorClipInfo(layerIndex);
  return entries.empty() || !entries.front().clip ? std::string() : entries.front().clip->Name();
}

void AnimatorList::SetBool(int id, bool value) {
  for (const auto& animator : _animators)
    if (animator) animator->SetBool(id, value);
}

void AnimatorList::SetInteger(int id, int value) {
  for (const auto& animator : _animators)
    if (animator) animator->SetInteger(id, value);
}

void AnimatorList::SetTrigger(int id) {
  for (const auto& animator : _animators)
    if (animator) animator->SetTrigger(id);
}

void AnimatorList::SetSpeed(float speed) {
  for (const auto& animator : _animators)
    if (animator) animator->SetSpeed(speed);
}

// The two floats change places on the way: the offset comes before the duration here, but the
// engine call takes the duration first and the offset last. Swapping them would still compile.
void AnimatorList::Play(int stateNameHash, float normalizedTime, float transitionDuration) {
  for (const auto& animator : _animators)
    if (animator) animator->CrossFadeInFixedTime(stateNameHash, transitionDuration, 0, normalizedTime);
}

void AnimatorList::CrossFade(int stateNameHash, float normalizedTime) {
  for (const auto& animator : _animators)
    if (animator) animator->CrossFade(stateNameHash, 0.0F, 0, normalizedTime);
}

void AnimatorList::AssignMotion(int listIndex, std::string_view clipName, engine::AnimationClip* clip) {
  engine::Animator* animator = At(listIndex);
  if (!animator) return;
  // The cast gives null for a missing controller as well as for one of another type, and the call
  // then changes nothing.
  if (auto* override = dynamic_cast<engine::AnimatorOverrideController*>(animator->GetRuntimeAnimatorController()))
    override->SetClip(clipName, clip);
}

void AnimatorList::AssignMotionToEmpty(int listIndex, engine::AnimationClip* clip, std::string_view clipStartName) {
  engine::Animator* animator = At(listIndex);
  if (!animator) return;
  auto* override = dynamic_cast<engine::AnimatorOverrideController*>(animator->GetRuntimeAnimatorController());
  if (!override) return;
  // The test reads the base clip's name, not that of the clip now filling the slot, so a later
  // call with the same prefix finds the same slots again. A prefix "idle" matches "idle_a" and
  // "idle_b" but not "walk_idle".
  for (engine::AnimationClip* base : override->BaseClips())
    if (base->Name().starts_with(clipStartName)) override->SetClip(*base, clip);
}

ExtensionAnimator* AnimatorList::GetExtensionAnimator() const {
  engine::Animator* first = First();
  return first ? first->GetSceneObject()->GetComponent<ExtensionAnimator>() : nullptr;
}

void AnimatorList::RemoveWeaponAnimation() {
  // Goes by position alone, so the weapon has to be the last animator added. The size check keeps
  // element 0, without which the queries would fall back to their defaults.
  if (_animators.size() > 1) _animators.pop_back();
}

// The output is created in the body because it needs the finished graph. The graph is declared
// before the output, so it is also destroyed after it.
AnotherAngleAnimCtrl::AnotherAngleAnimCtrl(engine::Animator* animator)
    : m_Graph(std::make_unique<engine::PlayableGraph>()), m_Animator(animator) {
  m_PlayableOutput = engine::AnimationPlayableOutput::Create(*m_Graph, "AnimationClip", animator);
}

void AnotherAngleAnimCtrl::PlayAnimaClip(engine::AnimationClip* clip) {
  const engine::AnimationClipPlayable playable = engine::AnimationClipPlayable::Create(*m_Graph, clip);
  // Replaces the output's source, so a new clip takes over from the previous one; it is connected
  // before the graph is told to play.
  m_PlayableOutput.SetSourcePlayable(playable);
  m_Graph->Play();
}

void AnotherAngleAnimCtrl::StopAnim() { m_Graph->Stop(); }

}  // namespace CharacterModel
