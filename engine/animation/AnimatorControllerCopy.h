#pragma once
// A private copy of a controller, so one actor's animator can change states and parameters
// without touching another's.
#include <memory>

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace engine {

// An override controller stays one, with its slots: its clips can still be assigned.
inline std::unique_ptr<RuntimeAnimatorController> CopyController(const RuntimeAnimatorController& original) {
  if (const auto* override = dynamic_cast<const AnimatorOverrideController*>(&original)) return override->Copy();
  auto copy = std::make_unique<RuntimeAnimatorController>(original.Name() + " (Copy)");
  copy->MutableLayers() = original.Layers();
  for (const AnimatorControllerParameter& parameter : original.Parameters()) copy->AddParameter(parameter);
  for (AnimationClip* clip : original.AnimationClips()) copy->AddClip(clip);
  copy->CopyExtrasFrom(original);
  return copy;
}

}  // namespace engine
