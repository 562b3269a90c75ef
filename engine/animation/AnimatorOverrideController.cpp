/*
 * Builds a controller from another's layers, parameters and extras, and adds a list of clips held
 * by slot name. Copy runs through the same constructor, which recognises an override as its base
 * and takes over its slots too.
 */
#include "engine/animation/AnimatorOverrideController.h"

namespace engine {

AnimatorOverrideController::AnimatorOverrideController(const RuntimeAnimatorController& base, std::string name)
    : RuntimeAnimatorController(name.empty() ? base.Name() + " (Override)" : std::move(name)) {
  MutableLayers() = base.Layers();
  for (const AnimatorControllerParameter& parameter : base.Parameters()) AddParameter(parameter);
  CopyExtrasFrom(base);
  if (const auto* other = dynamic_cast<const AnimatorOverrideController*>(&base)) {
    slots_ = other->slots_;
    baseClips_ = other->baseClips_;
  } else {
    for (AnimationClip* clip : base.AnimationClips()) baseClips_.emplace_back(clip);
  }
}

std::vector<AnimationClip*> AnimatorOverrideController::BaseClips() const {
  std::vector<AnimationClip*> live;
  // Refs without a live clip are left out, so positions here can differ from those in baseClips_.
  for (const Ref<AnimationClip>& clip : baseClips_)
    if (clip) live.push_back(clip.Get());
  return live;
}

AnimationClip* AnimatorOverrideController::GetClip(std::string_view slot) const {
  for (const auto& [name, clip] : slots_)
    if (name == slot) return clip.Get();
  return nullptr;
}

void AnimatorOverrideController::SetClip(std::string_view slot, AnimationClip* clip) {
  Changed();
  for (auto& [name, held] : slots_)
    if (name == slot) {
      // Refilling a slot keeps its place in the list; a null clip empties it without removing it.
      held = clip;
      return;
    }
  slots_.emplace_back(std::string(slot), Ref<AnimationClip>(clip));
}

std::unique_ptr<AnimatorOverrideController> AnimatorOverrideController::Copy() const {
  // The name passed is never empty, so "Hero" becomes "Hero (Copy)", not "Hero (Override)".
  return std::make_unique<AnimatorOverrideController>(*this, Name() + " (Copy)");
}

}  // namespace engine
