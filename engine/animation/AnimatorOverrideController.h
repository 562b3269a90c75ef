#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// A controller that runs the states of a base controller with clips of its own: each clip name
// a state plays (its motion) is a slot the override fills. Without a clip in its slot a state
// plays as the base describes it.
class AnimatorOverrideController : public RuntimeAnimatorController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(const RuntimeAnimatorController& base, std::string name = {});

  // Null when the slot is empty or unknown.
  AnimationClip* GetClip(std::string_view slot) const;
  void SetClip(std::string_view slot, AnimationClip* clip);
  // Fills the slot of that base clip, by the base clip's name.
  void SetClip(const AnimationClip& baseClip, AnimationClip* clip) { SetClip(baseClip.Name(), clip); }
  // The clips of the base controller, in its order: the slots it offers.
  std::vector<AnimationClip*> BaseClips() const;
  // The slots in the order they were first filled, with the clip each holds.
  const std::vector<std::pair<std::string, Ref<AnimationClip>>>& Slots() const { return slots_; }

  // A private copy, so one character's slots change without touching another's.
  std::unique_ptr<AnimatorOverrideController> Copy() const;

 private:
  std::vector<std::pair<std::string, Ref<AnimationClip>>> slots_;
  std::vector<Ref<AnimationClip>> baseClips_;
};

}  // namespace engine
