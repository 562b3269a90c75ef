#pragma once
// Base of the animated objects of the scenario stage: plays a named state of the object's
// animator and calls back once that state has played to its end. A newer animation ends the
// older one: its callbacks run at once, as if it had finished.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"

namespace OutGame {

class ScenarioObjectBase : public engine::Behaviour {
 public:
  using Callbacks = std::vector<std::function<void()>>;

  void PlayAnim(const std::string& animName, std::function<void()> callback);
  void PlayAnim(const std::string& animName, std::optional<Callbacks> callbacks);
  bool isAnimEnd() const;
  void SetAnimFrame(const std::string& animName, float frame);
  void SetOwnAnimator();

  engine::Animator* anim() const { return _ANIM.Get(); }
  void SetAnim(engine::Animator* animator) { _ANIM = animator; }
  const std::string& animName() const { return _animName; }
  bool IsWatching() const { return static_cast<bool>(_playingAnim); }

  static void DescribeFields(auto& f) { f.Field("_ANIM", &ScenarioObjectBase::_ANIM); }

 private:
  engine::Routine WatchAnimation(std::string animName, std::optional<Callbacks> callbacks);

  engine::Ref<engine::Animator> _ANIM;
  engine::RoutineHandle _playingAnim;
  std::optional<Callbacks> _callbacks;
  std::string _animName;
};

}  // namespace OutGame
