#pragma once
// The player's two graphics options during a battle: screen effects (the map's post-processing
// profile in use or not) and the high or low rendering resolution. The state is static and
// survives scene changes.
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Battle {

class OptionUtility {
 public:
  struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
  };

  OptionUtility() = delete;

  static bool activeScreenEffect();
  static engine::Object* postProcessingProfile();
  static void SetPostProcessingProfile(engine::Object* profile);
  static bool resolutionHigh();

  // Applies the option record's choices.
  static void ActivateOption();
  static void UpdateOption();
  // Back to the defaults outside battles: screen effects on, high resolution.
  static void DeactivateOption();

  static void ScreenEffect(bool on);
  static void Resolution(bool high);

  // The rendering size for a screen of width x height pixels.
  static Size ResolutionFor(int screenWidth, int screenHeight, bool high);

  // Waits for a running fade, fades to black, switches the resolution and fades back in.
  static engine::Routine ChangeResolution(int width, int height);
};

}  // namespace Battle
