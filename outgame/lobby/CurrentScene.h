#pragma once

namespace OutGame {

// Whether a lobby scene has finished its set-up in this process. The first one to finish sets
// it; it stays set for the rest of the run, so later lobby scenes show the bars at once.
class CurrentScene {
 public:
  static bool isInisialized();
  static void SetIsInisialized(bool value);
};

}  // namespace OutGame
