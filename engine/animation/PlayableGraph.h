#pragma once
// A playable graph as a record: its animation outputs (a name and the animator each targets),
// the clip playables made in it, which one each output takes its pose from, and whether the
// graph plays. Nothing is sampled; the record is what callers and tests read back.
#include <memory>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class Animator;
class PlayableGraph;

// A clip node of a graph; a default one is null. A destroyed one is no longer valid and leaves
// every mixer input it fed.
class AnimationClipPlayable {
 public:
  AnimationClipPlayable() = default;
  static AnimationClipPlayable Create(PlayableGraph& graph, AnimationClip* clip);
  bool IsNull() const { return index_ < 0; }
  bool IsValid() const;
  AnimationClip* GetAnimationClip() const;
  // Playback speed, 1 at creation.
  double GetSpeed() const;
  void SetSpeed(double speed);
  void Destroy();
  bool operator==(const AnimationClipPlayable& other) const {
    return graph_ == other.graph_ && index_ == other.index_;
  }

 private:
  friend class AnimationPlayableOutput;
  friend class AnimationMixerPlayable;
  PlayableGraph* graph_ = nullptr;
  int index_ = -1;
};

// A mixer node of a graph with a fixed number of inputs, each fed by a clip node with a weight.
class AnimationMixerPlayable {
 public:
  AnimationMixerPlayable() = default;
  static AnimationMixerPlayable Create(PlayableGraph& graph, int inputCount, bool normalizeWeights = false);
  bool IsNull() const { return index_ < 0; }
  int GetInputCount() const;
  bool NormalizesWeights() const;
  // False for an input outside the mixer, an input already fed, or a node of another graph.
  bool ConnectInput(int input, const AnimationClipPlayable& source, int sourceOutput, float weight = 0.0f);
  void DisconnectInput(int input);
  // The clip node on an input; null when none feeds it.
  AnimationClipPlayable GetInput(int input) const;
  float GetInputWeight(int input) const;
  void SetInputWeight(int input, float weight);

 private:
  friend class AnimationPlayableOutput;
  PlayableGraph* graph_ = nullptr;
  int index_ = -1;
};

class AnimationPlayableOutput {
 public:
  AnimationPlayableOutput() = default;
  static AnimationPlayableOutput Create(PlayableGraph& graph, std::string name, Animator* target);
  bool IsNull() const { return index_ < 0; }
  const std::string& Name() const;
  Animator* GetTarget() const;
  void SetSourcePlayable(const AnimationClipPlayable& playable);
  void SetSourcePlayable(const AnimationMixerPlayable& mixer);
  // The clip of the source playable, or null (also for a mixer source).
  AnimationClip* SourceClip() const;
  // The mixer source, or a null mixer.
  AnimationMixerPlayable SourceMixer() const;

 private:
  PlayableGraph* graph_ = nullptr;
  int index_ = -1;
};

class PlayableGraph {
 public:
  explicit PlayableGraph(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  void Play() { playing_ = true; }
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }
  int PlayableCount() const { return static_cast<int>(clips_.size()); }
  int OutputCount() const { return static_cast<int>(outputs_.size()); }

 private:
  friend class AnimationClipPlayable;
  friend class AnimationPlayableOutput;
  friend class AnimationMixerPlayable;
  struct Output {
    std::string name;
    Ref<Animator> target;
    int source = -1;
    int mixer = -1;
  };
  struct ClipNode {
    Ref<AnimationClip> clip;
    double speed = 1.0;
    bool destroyed = false;
  };
  struct MixerInput {
    int clip = -1;
    float weight = 0.0f;
  };
  struct Mixer {
    std::vector<MixerInput> inputs;
    bool normalize = false;
  };
  std::string name_;
  bool playing_ = false;
  std::vector<ClipNode> clips_;
  std::vector<Output> outputs_;
  std::vector<Mixer> mixers_;
};

}  // namespace engine
