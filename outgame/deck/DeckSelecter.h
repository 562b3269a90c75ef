#pragma once
#include <cstdint>

namespace OutGame {

// The modes in which a deck page is shown. The deck carousel itself comes with the deck
// editor; the mission scene's result screen only needs the mode for its character slots.
class DeckSelecter {
 public:
  enum class Mode : int32_t { View = 0, Edit = 1, Result = 2 };
};

}  // namespace OutGame
