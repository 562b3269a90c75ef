#pragma once
#include <cstdint>

namespace ui {

// What the detail view model takes of the deck parameter sums: the shown parameters added by a
// deck's buddy or sub weapons.
struct DeckParameterCalculator {
  struct MainParameter {
    int32_t vitalty = 0;
    int32_t attack = 0;
    int32_t defence = 0;
  };
};

}  // namespace ui
