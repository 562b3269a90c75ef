#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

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
  std::vector<AnimatorControllerLayer>& MutableLayers() { return layers_; }
  const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }

 private:
  std::vector<AnimatorControllerLayer> layers_;
  std::vector<AnimatorControllerParameter> parameters_;
  std::vector<Ref<AnimationClip>> clips_;
};

}  // namespace engine
