#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationGeneration.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

// A state of a layer: what its clip lasts and whether it loops; nothing is sampled.
struct AnimatorStateDesc {
  std::string name;
  float length = 1;  // seconds; 0 or less counts as 1
  bool loop = false;
  float speed = 1;
  std::string tag;
};

struct AnimatorControllerLayer {
  std::string name;
  std::vector<AnimatorStateDesc> states;
  std::string defaultState;  // the first state when empty
  float defaultWeight = 1;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// One test of a transition: If/IfNot for bools and triggers, the others against the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

// A transition of a layer; taken when every condition holds (and, with an exit time, once the
// state has played that share of its length). Triggers it tests are consumed when it is taken.
struct AnimatorTransitionDesc {
  std::string from;  // empty: from any state (never into the state playing)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  float duration = 0;  // seconds of cross-fade
  bool hasExitTime = false;
  float exitTime = 1;
};

class Animator;
struct AnimatorStateInfo;

// Script attached to a state; every animator makes its own instances from the controller's
// factories, so two characters never share one.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& info, int layer) {
    (void)animator, (void)info, (void)layer;
  }
  // Called when the state stops playing on its layer: replaced, or faded out of.
  virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& info, int layer) {
    (void)animator, (void)info, (void)layer;
  }
  int layer() const { return layer_; }
  const std::string& stateName() const { return stateName_; }

 private:
  friend class Animator;
  int layer_ = 0;
  std::string stateName_;
};

struct AnimatorBehaviourDesc {
  int layer = 0;
  std::string state;
  std::function<std::unique_ptr<StateMachineBehaviour>()> make;
};

// The states, layers and parameters an animator runs. Made by code and owned by it.
class RuntimeAnimatorController : public Object {
 public:
  RuntimeAnimatorController() = default;
  explicit RuntimeAnimatorController(std::string name) : Object(std::move(name)) {}

  // Adds a layer and gives its index.
  int AddLayer(std::string name);
  // Adds a state to the layer (the base layer is made when there is none yet).
  void AddState(AnimatorStateDesc state, int layer = 0);
  void AddParameter(AnimatorControllerParameter parameter) { parameters_.push_back(std::move(parameter)); }
  // The clips the controller plays, in its order; a state plays the clip named like it. Not
  // owned.
  void AddClip(AnimationClip* clip) { clips_.emplace_back(clip); }
  // The live ones, in order.
  std::vector<AnimationClip*> AnimationClips() const;

  const std::vector<AnimatorControllerLayer>& Layers() const { return layers_; }
  std::vector<AnimatorControllerLayer>& MutableLayers() {
    Changed();
    return layers_;
  }
  const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }

  // --- transitions, behaviours and the clip each state plays -------------------------------
  void AddTransition(AnimatorTransitionDesc transition, int layer = 0);
  // Empty for a layer without transitions. Asked by every layer's every step.
  const std::vector<AnimatorTransitionDesc>& Transitions(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= transitions_.size()) return NoTransitions();
    return transitions_[static_cast<size_t>(layer)];
  }
  void AddBehaviour(AnimatorBehaviourDesc behaviour) { behaviours_.push_back(std::move(behaviour)); }
  const std::vector<AnimatorBehaviourDesc>& Behaviours() const { return behaviours_; }
  // The clip name a state plays; an override controller puts a clip of its own in that slot.
  void SetStateMotion(int layer, std::string state, std::string clipName);
  // Empty when the state plays no named clip.
  std::string StateMotion(int layer, std::string_view state) const;
  // Takes the transitions, behaviours and motions of another controller.
  void CopyExtrasFrom(const RuntimeAnimatorController& other);
  // Counts the changes of states, motions, transitions and (in an override) slots: an animator
  // keeps what it looked up until this moves. Each one moves the animation generation too,
  // which a planned step compares in place of this count.
  uint64_t changes() const { return changes_; }

 protected:
  void Changed() {
    ++changes_;
    detail::AnimationEdited();
  }

 private:
  static const std::vector<AnimatorTransitionDesc>& NoTransitions();
  struct Motion {
    int layer = 0;
    std::string state;
    std::string clip;
  };
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<Ref<AnimationClip>> clips_;
  std::vector<std::vector<AnimatorTransitionDesc>> transitions_;
  std::vector<AnimatorBehaviourDesc> behaviours_;
  std::vector<Motion> motions_;
  uint64_t changes_ = 0;
};

}  // namespace engine
