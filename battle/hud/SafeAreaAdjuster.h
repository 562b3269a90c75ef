#pragma once
// Pulls named HUD regions of the battle canvas inwards on screens of 2:1 and wider, so that
// they stay inside a safe rectangle. Nothing in the game runs the adjustment by itself.
#include "engine/Behaviour.h"
#include "engine/RefList.h"
#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Hud {

class SafeAreaAdjuster : public engine::Behaviour {
 public:
  // The regions, known by their object names.
  engine::RefList<engine::RectTransform> scales;
  // Screen pixels; only its width and height count.
  engine::Rect safeArea{132, 63, 2172, 1062};

  // Relative to the current layout: running it twice moves the regions twice.
  void SafeAreaSetUp();
  void DebugReset() {}

  static void DescribeFields(auto& f) { f.Field("scales", &SafeAreaAdjuster::scales); }
};

}  // namespace Battle::Hud
