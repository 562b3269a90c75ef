#pragma once
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"

namespace BaseSystem::EngineExtensions {

class ExSelectable {
 public:
  // When the button has an image, plays the selected animation on a mirror copy of it: the run
  // is hosted by the lobby manager, so it finishes even when the button's screen goes away.
  static void StartSelectedAnimation(engine::Selectable* selectable, engine::Selectable* button,
                                     float animationScalePercentage = 0.5F);
  // Instantiates the lobby template "MirrorImage" under the button mirroring `image`, then over
  // half a second fades it from (0.7, 0.7, 0.5) to black at twice the speed and grows it, and
  // destroys it.
  static engine::Routine SelectedAnimationRoutine(engine::Ref<engine::Selectable> button, engine::Ref<engine::Image> image,
                                                  float animationScalePercentage);
};

}  // namespace BaseSystem::EngineExtensions
