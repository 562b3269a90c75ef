/*
 * Plays animator states and watches them from a routine that checks the state's normalized time
 * frame by frame. PlayAnim first settles the animation still being watched, then starts the
 * routine, which keeps the callbacks in a member so that a later PlayAnim can run them early.
 */
#include "outgame/scenario/ScenarioObjectBase.h"

#include "engine/SceneObject.h"

namespace OutGame {

void ScenarioObjectBase::PlayAnim(const std::string& animName, std::function<void()> callback) {
  std::optional<Callbacks> callbacks;
  if (callback) callbacks = Callbacks{std::move(callback)};
  PlayAnim(animName, std::move(callbacks));
}

void ScenarioObjectBase::PlayAnim(const std::string& animName, std::optional<Callbacks> callbacks) {
  if (!_ANIM) return;
  if (_playingAnim) {
    StopRoutine(_playingAnim);
    _playingAnim = {};
    // The interrupted animation counts as finished.
    std::optional<Callbacks> pending = std::move(_callbacks);
    // Emptied before the callbacks run, so the interrupted list is not found and run a second
    // time.
    _callbacks.reset();
    if (pending)
      for (auto& callback : *pending)
        if (callback) callback();
  }
  _playingAnim = StartRoutine(WatchAnimation(animName, std::move(callbacks)));
}

engine::Routine ScenarioObjectBase::WatchAnimation(std::string animName, std::optional<Callbacks> callbacks) {
  _callbacks = std::move(callbacks);
  _animName = animName;
  if (_ANIM) _ANIM->Play(animName, 0, 0.0F);
  // Gives the animator a frame to enter the new state; until then the state info could still be
  // that of a finished one.
  co_await engine::WaitForNextFrame{};
  if (!_callbacks) co_return;
  while (_ANIM && _ANIM->GetCurrentAnimatorStateInfo(0).normalizedTime < 1.0F) co_await engine::WaitForNextFrame{};
  _playingAnim = {};
  // A copy: a callback may start the next animation on this object.
  Callbacks run = *_callbacks;
  for (auto& callback : run)
    if (callback) callback();
}

bool ScenarioObjectBase::isAnimEnd() const {
  if (!_ANIM) return false;
  const engine::AnimatorStateInfo info = _ANIM->GetCurrentAnimatorStateInfo(0);
  // A looping state passes 1.0 after its first round and goes on, so it does not count as ended.
  return !info.loop && info.normalizedTime >= 1.0F;
}

void ScenarioObjectBase::SetAnimFrame(const std::string& animName, float frame) {
  if (!_ANIM) return;
  _ANIM->Play(animName.empty() ? _animName : animName, 0, frame);
}

void ScenarioObjectBase::SetOwnAnimator() { _ANIM = GetSceneObject()->GetComponent<engine::Animator>(); }

ENGINE_REGISTER_TYPE(ScenarioObjectBase);

}  // namespace OutGame
