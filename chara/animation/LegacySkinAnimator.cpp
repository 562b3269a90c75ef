/*
 * Plays named states of the engine's animation component on numbered layers and exposes each
 * layer's current state through a sync source. Create builds one source per layer, and Play points
 * that layer's source at the state it starts. Sources hold their state weakly and the animator
 * refers to the component through a Ref, so each use checks first that the target is still there.
 */
#include "chara/animation/LegacySkinAnimator.h"

namespace Corvel {

bool LegacySkinAnimator::LegacySkinAnimationSyncSource::Enabled() const {
  // Locking keeps the state alive for the length of the call; an expired or never assigned pointer
  // locks to null and reads as disabled. The other accessors follow the same pattern.
  const auto state = activeState.lock();
  return state && state->Enabled();
}
float LegacySkinAnimator::LegacySkinAnimationSyncSource::Time() const {
  const auto state = activeState.lock();
  return state ? state->Time() : 0.0F;
}
void LegacySkinAnimator::LegacySkinAnimationSyncSource::SetTime(float time) {
  // With no live state the new time is dropped, not remembered for the next Play.
  if (const auto state = activeState.lock()) state->SetTime(time);
}
float LegacySkinAnimator::LegacySkinAnimationSyncSource::NormalizedTime() const {
  const auto state = activeState.lock();
  return state ? state->NormalizedTime() : 0.0F;
}
void LegacySkinAnimator::LegacySkinAnimationSyncSource::SetNormalizedTime(float value) {
  if (const auto state = activeState.lock()) state->SetNormalizedTime(value);
}
float LegacySkinAnimator::LegacySkinAnimationSyncSource::Length() const {
  const auto state = activeState.lock();
  return state ? state->Length() : 0.0F;
}
float LegacySkinAnimator::LegacySkinAnimationSyncSource::Speed() const {
  const auto state = activeState.lock();
  return state ? state->Speed() : 0.0F;
}
void LegacySkinAnimator::LegacySkinAnimationSyncSource::SetSpeed(float speed) {
  if (const auto state = activeState.lock()) state->SetSpeed(speed);
}
engine::WrapMode LegacySkinAnimator::LegacySkinAnimationSyncSource::WrapMode() const {
  const auto state = activeState.lock();
  return state ? state->GetWrapMode() : engine::WrapMode::Default;
}
void LegacySkinAnimator::LegacySkinAnimationSyncSource::SetWrapMode(engine::WrapMode mode) {
  if (const auto state = activeState.lock()) state->SetWrapMode(mode);
}

// A destroyed object is turned away just like a null one. The returned animator belongs to the
// caller, while the component stays with its object.
std::unique_ptr<LegacySkinAnimator> LegacySkinAnimator::Create(engine::SceneObject* object, int layerCount) {
  if (!engine::IsAlive(object)) return nullptr;
  auto* animation = object->GetComponent<engine::Animation>();
  if (!animation) return nullptr;
  auto animator = std::make_unique<LegacySkinAnimator>();
  animator->animator = animation;
  // Each layer gets its own source object, so playing on one layer does not redirect the source of
  // another. A count of 0 or less skips the loop, and Play then refuses every layer.
  for (int i = 0; i < layerCount; ++i)
    animator->syncSourceLayers.push_back(std::make_shared<LegacySkinAnimationSyncSource>());
  return animator;
}

// The source is shared and Play reuses it, so a caller may keep it across animations: it follows
// whatever is played next on that layer. An index outside the layers gives null.
std::shared_ptr<IAnimationSyncSource> LegacySkinAnimator::GetSyncSource(int layer) const {
  if (layer < 0 || layer >= LayerCount()) return nullptr;
  return syncSourceLayers[static_cast<size_t>(layer)];
}

std::vector<std::string> LegacySkinAnimator::GetAnimationNames() const {
  std::vector<std::string> names;
  if (const engine::Animation* animation = animator.Get())
    for (const engine::AnimationState* state : animation->States()) names.push_back(state->Name());
  return names;
}

// The layer, the component and the name are checked before anything is changed, so a false result
// leaves the layer's source on its earlier state.
bool LegacySkinAnimator::Play(int layer, std::string_view animationName, engine::WrapMode wrapMode,
                              float crossFadeTime) {
  engine::Animation* animation = animator.Get();
  if (layer < 0 || layer >= LayerCount() || !animation) return false;
  engine::AnimationState* state = animation->GetState(animationName);
  if (!state) return false;
  // The state is moved to the requested layer before playback starts there.
  state->SetLayer(layer);
  LegacySkinAnimationSyncSource& source = *syncSourceLayers[static_cast<size_t>(layer)];
  // Held weakly, so the source does not keep a state alive once the component has let go of it;
  // its name stays readable afterwards.
  source.activeState = animation->WeakState(animationName);
  source.activeStateName = std::string(animationName);
  // A fade time of 0 or less starts the animation directly, without blending.
  if (crossFadeTime > 0)
    animation->CrossFade(animationName, crossFadeTime);
  else
    animation->Play(animationName);
  animation->SetWrapMode(wrapMode);
  return true;
}

void LegacySkinAnimator::AddClip(engine::AnimationClip* clip) {
  if (engine::Animation* animation = animator.Get()) animation->AddClip(clip);
}

void LegacySkinAnimator::RemoveClip(engine::AnimationClip* clip) {
  if (engine::Animation* animation = animator.Get()) animation->RemoveClip(clip);
}

void LegacySkinAnimator::RemoveClip(std::string_view clipName) {
  if (engine::Animation* animation = animator.Get()) animation->RemoveClip(clipName);
}

// The pointers are borrowed, not owned. States without a clip are skipped, so this list can be
// shorter than the one from GetAnimationNames, and a clip shared by two states appears twice.
std::vector<engine::AnimationClip*> LegacySkinAnimator::GetAnimationClips() const {
  std::vector<engine::AnimationClip*> clips;
  if (const engine::Animation* animation = animator.Get())
    for (const engine::AnimationState* state : animation->States())
      if (engine::AnimationClip* clip = state->Clip()) clips.push_back(clip);
  return clips;
}

}  // namespace Corvel
