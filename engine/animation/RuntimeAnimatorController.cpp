/*
 * Edits and looks up the lists behind an animator's states, transitions and motions. The editing
 * methods here call Changed() before touching data, so the count moves even when an edit writes
 * back an equal value. Transitions sit in a list indexed by layer that grows on its own, apart
 * from the layers themselves, while motions are a flat list searched by layer and state name.
 */
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

int RuntimeAnimatorController::AddLayer(std::string name) {
  Changed();
  AnimatorControllerLayer layer;
  layer.name = std::move(name);
  layers_.push_back(std::move(layer));
  return static_cast<int>(layers_.size()) - 1;
}

void RuntimeAnimatorController::AddState(AnimatorStateDesc state, int layer) {
  Changed();
  // With no layers yet, a state for layer 2 creates "Base Layer", "Layer 1" and "Layer 2" first; a
  // negative layer lands in layer 0.
  if (layers_.empty()) AddLayer("Base Layer");
  while (layer >= static_cast<int>(layers_.size())) AddLayer("Layer " + std::to_string(layers_.size()));
  layers_[static_cast<size_t>(layer < 0 ? 0 : layer)].states.push_back(std::move(state));
}

std::vector<AnimationClip*> RuntimeAnimatorController::AnimationClips() const {
  std::vector<AnimationClip*> clips;
  clips.reserve(clips_.size());
  for (const Ref<AnimationClip>& clip : clips_)
    if (AnimationClip* live = clip.Get()) clips.push_back(live);
  return clips;
}

void RuntimeAnimatorController::AddTransition(AnimatorTransitionDesc transition, int layer) {
  // Counted too: an animator settles a layer's step without testing transitions while none came.
  Changed();
  const size_t index = static_cast<size_t>(layer < 0 ? 0 : layer);
  if (transitions_.size() <= index) transitions_.resize(index + 1);
  transitions_[index].push_back(std::move(transition));
}

const std::vector<AnimatorTransitionDesc>& RuntimeAnimatorController::NoTransitions() {
  static const std::vector<AnimatorTransitionDesc> none;
  return none;
}

// One entry per layer and state pair: a second call replaces the clip name, so the first match in
// StateMotion is the sole one.
void RuntimeAnimatorController::SetStateMotion(int layer, std::string state, std::string clipName) {
  Changed();
  for (Motion& m : motions_)
    if (m.layer == layer && m.state == state) {
      m.clip = std::move(clipName);
      return;
    }
  motions_.push_back({layer, std::move(state), std::move(clipName)});
}

std::string RuntimeAnimatorController::StateMotion(int layer, std::string_view state) const {
  for (const Motion& m : motions_)
    if (m.layer == layer && m.state == state) return m.clip;
  return {};
}

void RuntimeAnimatorController::CopyExtrasFrom(const RuntimeAnimatorController& other) {
  Changed();
  transitions_ = other.transitions_;
  behaviours_ = other.behaviours_;
  motions_ = other.motions_;
}

}  // namespace engine
