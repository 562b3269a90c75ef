#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/detail/AnimationPhase.h"

namespace engine {

// One named clip of a legacy animation component and its playback: time, speed, wrap mode,
// enabled flag, layer and blend weight. Its time is not wrapped: a looping state's time grows
// past its length, as its normalised time grows past 1.
class AnimationState {
 public:
  const std::string& Name() const { return name_; }
  // Null for a clip given only by name and length.
  AnimationClip* Clip() const { return clip_.Get(); }
  float Length() const { return length_; }
  float Time() const { return time_; }
  void SetTime(float time) { time_ = time; }
  // 0 for a clip of no length.
  float NormalizedTime() const { return length_ > 0 ? time_ / length_ : 0.0F; }
  void SetNormalizedTime(float value) { time_ = value * length_; }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  float Weight() const { return weight_; }
  void SetWeight(float weight) { weight_ = weight; }

 private:
  friend class Animation;
  std::string name_;
  Ref<AnimationClip> clip_;
  float length_ = 0;
  float time_ = 0;
  float speed_ = 1;
  WrapMode wrapMode_ = WrapMode::Default;
  bool enabled_ = false;
  int layer_ = 0;
  float weight_ = 0;
  // During a cross-fade: the weight moves toward fadeTarget_ by fadeRate_ per second.
  float fadeTarget_ = 0;
  float fadeRate_ = 0;
};

// The legacy animation component: named states over clips, several playing at once on layers.
// States advance in the frame's animation phase (after Update, before LateUpdate) by the scaled
// frame time times their speed. A state of wrap mode default or once is stopped (disabled and
// rewound) when its time reaches its length; loop, ping-pong and clamp-forever states play on.
// Curves are not modelled: nothing is posed.
class Animation : public Behaviour, private detail::IAnimated {
 public:
  struct Clip {
    std::string name;
    float length = 0.0f;  // seconds
    bool operator==(const Clip&) const = default;
  };

  // Adds a state over the clip under the name (the clip's own name when empty), or replaces the
  // clip of the state of that name.
  void AddClip(AnimationClip* clip, std::string name = {});
  // Adds a state of that length without a clip, or replaces the length of the state of that name.
  void AddClip(std::string name, float length);
  void RemoveClip(std::string_view name);
  // Every state over the clip.
  void RemoveClip(const AnimationClip* clip);
  // None for an unknown name.
  std::optional<float> ClipLength(std::string_view name) const;
  const std::vector<Clip>& clips() const { return _clips; }
  int GetClipCount() const { return static_cast<int>(states_.size()); }

  // Null for an unknown name. A state lives until its clip is removed or the component goes;
  // hold it through WeakState to notice that.
  AnimationState* GetState(std::string_view name) const;
  std::weak_ptr<AnimationState> WeakState(std::string_view name) const;
  // In the order they were added.
  std::vector<AnimationState*> States() const;

  // Plays the named state at full weight, stopping the others of its layer; a state already
  // playing is not rewound. False (nothing changes) for an unknown name.
  bool Play(std::string_view name);
  // Fades the named state in over the seconds and the others of its layer out (stopped when
  // their weight reaches 0); a state not playing starts from 0. Seconds of 0 or less play it.
  bool CrossFade(std::string_view name, float fadeSeconds = 0.3F);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;
  void Stop();
  void Stop(std::string_view name);

  // Setting it sets the wrap mode of every state, and of states added later.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode);

  static void DescribeFields(auto& f) { f.Field("clips", &Animation::_clips); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AdvanceAnimation() override;
  // States for clips read from data or copied with the object.
  void SyncStates() const;
  AnimationState* Find(std::string_view name) const;
  std::shared_ptr<AnimationState>& AddState(std::string name, float length);
  static void Rewind(AnimationState& state);

  std::vector<Clip> _clips;
  mutable std::vector<std::shared_ptr<AnimationState>> states_;
  WrapMode wrapMode_ = WrapMode::Default;
};

inline void from_json(const nlohmann::json& j, Animation::Clip& clip) {
  clip.name = j.at("name").get<std::string>();
  clip.length = j.value("length", 0.0f);
}
inline void to_json(nlohmann::json& j, const Animation::Clip& clip) {
  j = nlohmann::json{{"name", clip.name}, {"length", clip.length}};
}

}  // namespace engine
