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

// A clip node of a graph; a default one is null.
class AnimationClipPlayable {
 public:
  AnimationClipPlayable() = default;
  static AnimationClipPlayable Create(PlayableGraph& graph, AnimationClip* clip);
  bool IsNull() const { return index_ < 0; }
  AnimationClip* GetAnimationClip() const;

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
  // The clip of the source playable, or null.
  AnimationClip* SourceClip() const;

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
  struct Output {
    std::string name;
    Ref<Animator> target;
    int source = -1;
  };
  std::string name_;
  bool playing_ = false;
  std::vector<Ref<AnimationClip>> clips_;
  std::vector<Output> outputs_;
};

}  // namespace engine
