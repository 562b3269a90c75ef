/*
 * Implements the playable handles as a graph pointer plus an index into that graph's own vectors,
 * so copies of a handle share one record and every read or change goes through the graph. Each
 * Create appends an entry and nothing here erases one, which keeps indices already handed out
 * correct. Handles don't own the graph: it has to outlive them and stay at the same address. Null
 * handles are answered with a neutral value or ignored.
 */
#include "engine/animation/PlayableGraph.h"

#include "engine/animation/Animator.h"

#include <algorithm>

namespace engine {

AnimationClipPlayable AnimationClipPlayable::Create(PlayableGraph& graph, AnimationClip* clip) {
  AnimationClipPlayable playable;
  playable.graph_ = &graph;
  playable.index_ = static_cast<int>(graph.clips_.size());
  graph.clips_.push_back({Ref<AnimationClip>(clip), 1.0, false});
  return playable;
}

bool AnimationClipPlayable::IsValid() const {
  // The index is tested before it is used, since a default handle holds -1 and no graph.
  return graph_ && index_ >= 0 && !graph_->clips_[static_cast<size_t>(index_)].destroyed;
}

AnimationClip* AnimationClipPlayable::GetAnimationClip() const {
  return IsValid() ? graph_->clips_[static_cast<size_t>(index_)].clip.Get() : nullptr;
}

double AnimationClipPlayable::GetSpeed() const {
  return IsValid() ? graph_->clips_[static_cast<size_t>(index_)].speed : 0.0;
}

void AnimationClipPlayable::SetSpeed(double speed) {
  if (IsValid()) graph_->clips_[static_cast<size_t>(index_)].speed = speed;
}

void AnimationClipPlayable::Destroy() {
  if (!IsValid()) return;
  // The entry is only marked, because erasing it would shift the later ones: with clips 0, 1 and
  // 2, destroying 1 leaves 2 reachable at index 2. The flag sits in the graph, so every copy of
  // this handle turns invalid together.
  graph_->clips_[static_cast<size_t>(index_)].destroyed = true;
  // Resetting the whole slot also zeroes its weight, whereas DisconnectInput keeps it: an input at
  // 0.7 reads 0 after this, but still 0.7 after a disconnect.
  for (auto& mixer : graph_->mixers_)
    for (auto& input : mixer.inputs)
      if (input.clip == index_) input = {};
  for (auto& output : graph_->outputs_)
    if (output.source == index_) output.source = -1;
}

AnimationMixerPlayable AnimationMixerPlayable::Create(PlayableGraph& graph, int inputCount, bool normalizeWeights) {
  AnimationMixerPlayable mixer;
  mixer.graph_ = &graph;
  mixer.index_ = static_cast<int>(graph.mixers_.size());
  // A negative count becomes zero inputs; cast unclamped to size_t, -1 would ask for an enormous
  // vector.
  graph.mixers_.push_back({std::vector<PlayableGraph::MixerInput>(static_cast<size_t>(std::max(inputCount, 0))),
                           normalizeWeights});
  return mixer;
}

int AnimationMixerPlayable::GetInputCount() const {
  return graph_ && index_ >= 0 ? static_cast<int>(graph_->mixers_[static_cast<size_t>(index_)].inputs.size()) : 0;
}

bool AnimationMixerPlayable::NormalizesWeights() const {
  return graph_ && index_ >= 0 && graph_->mixers_[static_cast<size_t>(index_)].normalize;
}

bool AnimationMixerPlayable::ConnectInput(int input, const AnimationClipPlayable& source, int, float weight) {
  // A null mixer reports zero inputs, so it is refused by the range test before graph_ is
  // dereferenced. The unnamed source output number is ignored.
  if (input < 0 || input >= GetInputCount() || source.graph_ != graph_ || !source.IsValid()) return false;
  auto& slot = graph_->mixers_[static_cast<size_t>(index_)].inputs[static_cast<size_t>(input)];
  if (slot.clip >= 0) return false;
  // The given weight replaces one set earlier with SetInputWeight, even when it is the default 0.
  slot = {source.index_, weight};
  return true;
}

void AnimationMixerPlayable::DisconnectInput(int input) {
  if (input < 0 || input >= GetInputCount()) return;
  graph_->mixers_[static_cast<size_t>(index_)].inputs[static_cast<size_t>(input)].clip = -1;
}

AnimationClipPlayable AnimationMixerPlayable::GetInput(int input) const {
  AnimationClipPlayable clip;
  if (input < 0 || input >= GetInputCount()) return clip;
  const int index = graph_->mixers_[static_cast<size_t>(index_)].inputs[static_cast<size_t>(input)].clip;
  if (index >= 0) {
    clip.graph_ = graph_;
    clip.index_ = index;
  }
  return clip;
}

float AnimationMixerPlayable::GetInputWeight(int input) const {
  if (input < 0 || input >= GetInputCount()) return 0.0f;
  return graph_->mixers_[static_cast<size_t>(index_)].inputs[static_cast<size_t>(input)].weight;
}

void AnimationMixerPlayable::SetInputWeight(int input, float weight) {
  if (input < 0 || input >= GetInputCount()) return;
  graph_->mixers_[static_cast<size_t>(index_)].inputs[static_cast<size_t>(input)].weight = weight;
}

AnimationPlayableOutput AnimationPlayableOutput::Create(PlayableGraph& graph, std::string name, Animator* target) {
  AnimationPlayableOutput output;
  output.graph_ = &graph;
  output.index_ = static_cast<int>(graph.outputs_.size());
  graph.outputs_.push_back({std::move(name), Ref<Animator>(target), -1});
  return output;
}

// The reference points into the graph's output list, so creating another output may invalidate it;
// copy the name to keep it longer.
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
  auto& output = graph_->outputs_[static_cast<size_t>(index_)];
  // An output has one source at a time, so setting either kind clears the other. A null playable
  // carries no graph and was turned away above, leaving the former source in place.
  output.source = playable.index_;
  output.mixer = -1;
}

void AnimationPlayableOutput::SetSourcePlayable(const AnimationMixerPlayable& mixer) {
  if (!graph_ || index_ < 0 || mixer.graph_ != graph_) return;
  auto& output = graph_->outputs_[static_cast<size_t>(index_)];
  output.mixer = mixer.index_;
  output.source = -1;
}

AnimationMixerPlayable AnimationPlayableOutput::SourceMixer() const {
  AnimationMixerPlayable mixer;
  if (!graph_ || index_ < 0) return mixer;
  const int index = graph_->outputs_[static_cast<size_t>(index_)].mixer;
  if (index >= 0) {
    mixer.graph_ = graph_;
    mixer.index_ = index;
  }
  return mixer;
}

AnimationClip* AnimationPlayableOutput::SourceClip() const {
  if (!graph_ || index_ < 0) return nullptr;
  const int source = graph_->outputs_[static_cast<size_t>(index_)].source;
  return source >= 0 ? graph_->clips_[static_cast<size_t>(source)].clip.Get() : nullptr;
}

}  // namespace engine
