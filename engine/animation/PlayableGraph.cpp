#include "engine/animation/PlayableGraph.h"

#include "engine/animation/Animator.h"

namespace engine {

AnimationClipPlayable AnimationClipPlayable::Create(PlayableGraph& graph, AnimationClip* clip) {
  AnimationClipPlayable playable;
  playable.graph_ = &graph;
  playable.index_ = static_cast<int>(graph.clips_.size());
  graph.clips_.emplace_back(clip);
  return playable;
}

AnimationClip* AnimationClipPlayable::GetAnimationClip() const {
  return graph_ && index_ >= 0 ? graph_->clips_[static_cast<size_t>(index_)].Get() : nullptr;
}

AnimationPlayableOutput AnimationPlayableOutput::Create(PlayableGraph& graph, std::string name, Animator* target) {
  AnimationPlayableOutput output;
  output.graph_ = &graph;
  output.index_ = static_cast<int>(graph.outputs_.size());
  graph.outputs_.push_back({std::move(name), Ref<Animator>(target), -1});
  return output;
}

const std::string& AnimationPlayableOutput::Name() const {
  static const std::string none;
  return graph_ && index_ >= 0 ? graph_->outputs_[static_cast<size_t>(index_)].name : none;
}

Animator* AnimationPlayableOutput::GetTarget() const {
  return graph_ && index_ >= 0 ? graph_->outputs_[static_cast<size_t>(index_)].target.Get() : nullptr;
}

void AnimationPlayableOutput::SetSourcePlayable(const AnimationClipPlayable& playable) {
  // Only a playable of the same graph can feed its output.
  if (!graph_ || index_ < 0 || playable.graph_ != graph_) return;
  graph_->outputs_[static_cast<size_t>(index_)].source = playable.index_;
}

AnimationClip* AnimationPlayableOutput::SourceClip() const {
  if (!graph_ || index_ < 0) return nullptr;
  const int source = graph_->outputs_[static_cast<size_t>(index_)].source;
  return source >= 0 ? graph_->clips_[static_cast<size_t>(source)].Get() : nullptr;
}

}  // namespace engine
