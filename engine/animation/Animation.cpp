/*
 * Keeps a playback state for each clip name and moves the enabled ones forward in time. The
 * serialized list _clips is the source and states_ is built from it by name, so lookups run
 * SyncStates first to pick up clips that arrived through field reading or copying. Play and
 * CrossFade only set flags, weights and fade rates; AdvanceAnimation acts on them later, between
 * OnEnable and OnDisable, and rewinds states that finish or fade out.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace engine {

// Only adds, never removes or updates. Of several clips with one name, the first gives the state
// its length. Const because queries call it; states_ is mutable for that.
void Animation::SyncStates() const {
  for (const Clip& clip : _clips) {
    if (Find(clip.name)) continue;
    auto state = std::make_shared<AnimationState>();
    state->name_ = clip.name;
    state->length_ = clip.length;
    state->wrapMode_ = wrapMode_;
    states_.push_back(std::move(state));
  }
}

AnimationState* Animation::Find(std::string_view name) const {
  for (const auto& state : states_)
    if (state->name_ == name) return state.get();
  return nullptr;
}

// The returned reference points into states_, so it holds only until that list next changes.
std::shared_ptr<AnimationState>& Animation::AddState(std::string name, float length) {
  SyncStates();
  auto clip = std::find_if(_clips.begin(), _clips.end(), [&](const Clip& c) { return c.name == name; });
  if (clip != _clips.end())
    clip->length = length;
  else
    _clips.push_back({name, length});
  for (auto& state : states_)
    if (state->name_ == name) {
      // Playback goes on: time, weight and enabled flag are kept, only the length changes.
      state->length_ = length;
      return state;
    }
  auto state = std::make_shared<AnimationState>();
  state->name_ = std::move(name);
  state->length_ = length;
  state->wrapMode_ = wrapMode_;
  states_.push_back(std::move(state));
  return states_.back();
}

void Animation::AddClip(AnimationClip* clip, std::string name) {
  if (!engine::IsAlive(clip)) return;
  if (name.empty()) name = clip->Name();
  AddState(std::move(name), clip->length())->clip_ = clip;
}

void Animation::AddClip(std::string name, float length) { AddState(std::move(name), length); }

// Both lists must lose the name: a clip left in _clips would get a new state at the next
// SyncStates.
void Animation::RemoveClip(std::string_view name) {
  std::erase_if(_clips, [&](const Clip& c) { return c.name == name; });
  std::erase_if(states_, [&](const auto& s) { return s->name_ == name; });
}

void Animation::RemoveClip(const AnimationClip* clip) {
  if (!clip) return;
  SyncStates();
  // Names are copied first, since each removal erases from states_ and would break the loop over
  // it.
  std::vector<std::string> names;
  for (const auto& state : states_)
    if (state->clip_.Get() == clip) names.push_back(state->name_);
  for (const std::string& name : names) RemoveClip(name);
}

std::optional<float> Animation::ClipLength(std::string_view name) const {
  for (const Clip& clip : _clips)
    if (clip.name == name) return clip.length;
  return std::nullopt;
}

AnimationState* Animation::GetState(std::string_view name) const {
  SyncStates();
  return Find(name);
}

std::weak_ptr<AnimationState> Animation::WeakState(std::string_view name) const {
  SyncStates();
  for (const auto& state : states_)
    if (state->name_ == name) return state;
  return {};
}

std::vector<AnimationState*> Animation::States() const {
  SyncStates();
  std::vector<AnimationState*> states;
  states.reserve(states_.size());
  for (const auto& state : states_) states.push_back(state.get());
  return states;
}

// Speed, layer and wrap mode survive. A fadeRate_ of 0 means no fade is running.
void Animation::Rewind(AnimationState& state) {
  state.enabled_ = false;
  state.time_ = 0;
  state.weight_ = 0;
  state.fadeRate_ = 0;
}

bool Animation::Play(std::string_view name) {
  AnimationState* target = GetState(name);
  if (!target) return false;
  for (const auto& state : states_)
    if (state.get() != target && state->layer_ == target->layer_ && state->enabled_) Rewind(*state);
  // time_ is left alone, so a state disabled through SetEnabled resumes where it stood.
  target->enabled_ = true;
  target->weight_ = 1;
  target->fadeRate_ = 0;
  return true;
}

bool Animation::CrossFade(std::string_view name, float fadeSeconds) {
  if (fadeSeconds <= 0) return Play(name);
  AnimationState* target = GetState(name);
  if (!target) return false;
  // Weight per second for a full 0 to 1 fade: 0.25 s gives 4, so a state at weight 0.5 is out
  // after 0.125 s.
  const float rate = 1.0F / fadeSeconds;
  for (const auto& state : states_) {
    if (state.get() == target || state->layer_ != target->layer_ || !state->enabled_) continue;
    state->fadeTarget_ = 0;
    state->fadeRate_ = rate;
  }
  // A target already playing keeps its time and fades on from its present weight.
  if (!target->enabled_) {
    target->enabled_ = true;
    target->time_ = 0;
    target->weight_ = 0;
  }
  target->fadeTarget_ = 1;
  target->fadeRate_ = rate;
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* state = GetState(name);
  return state && state->enabled_;
}

bool Animation::isPlaying() const {
  SyncStates();
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

void Animation::Stop() {
  SyncStates();
  for (const auto& state : states_) Rewind(*state);
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* state = GetState(name)) Rewind(*state);
}

void Animation::SetWrapMode(WrapMode mode) {
  wrapMode_ = mode;
  SyncStates();
  for (const auto& state : states_) state->wrapMode_ = mode;
}

void Animation::AdvanceAnimation() {
  const float dt = Time::DeltaTime();
  for (const std::shared_ptr<AnimationState>& state : states_) {
    if (!state->enabled_) continue;
    state->time_ += dt * state->speed_;
    if (state->fadeRate_ > 0) {
      const float step = state->fadeRate_ * dt;
      // Clamping with min and max lands exactly on the target, which the equality test below
      // relies on.
      if (state->weight_ < state->fadeTarget_)
        state->weight_ = std::min(state->weight_ + step, state->fadeTarget_);
      else
        state->weight_ = std::max(state->weight_ - step, state->fadeTarget_);
      if (state->weight_ == state->fadeTarget_) {
        state->fadeRate_ = 0;
        if (state->fadeTarget_ <= 0) {
          Rewind(*state);
          continue;
        }
      }
    }
    const bool once = state->wrapMode_ == WrapMode::Default || state->wrapMode_ == WrapMode::Once;
    // With length 1, time 0.95, speed 2 and a 0.05 s frame, time reaches 1.05 and the state is
    // rewound. A state running backwards is not stopped here, even below 0.
    if (once && state->speed_ >= 0 && state->time_ >= state->length_) Rewind(*state);
  }
}

// GetClipCount and AdvanceAnimation read states_ without syncing, so clips from data need their
// states by now.
void Animation::Awake() { SyncStates(); }

void Animation::OnEnable() { detail::AnimationPhase::Get().Enter(*this); }

void Animation::OnDisable() { detail::AnimationPhase::Get().Leave(*this); }

void Animation::OnDestroy() { detail::AnimationPhase::Get().Leave(*this); }

ENGINE_REGISTER_TYPE(Animation);

}  // namespace engine
