#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

int RuntimeAnimatorController::AddLayer(std::string name) {
  AnimatorControllerLayer layer;
  layer.name = std::move(name);
  layers_.push_back(std::move(layer));
  return static_cast<int>(layers_.size()) - 1;
}

void RuntimeAnimatorController::AddState(AnimatorStateDesc state, int layer) {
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

}  // namespace engine
