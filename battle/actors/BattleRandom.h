#pragma once
// The draws of the battle rules, through the installed source or else the engine's stream.
#include <cstdint>

namespace Battle {

class BattleRandom {
 public:
  BattleRandom() = delete;

  static float Value();
  static float Range(float minInclusive, float maxInclusive);
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Success when p is at least 1, else when a uniform draw in [0, 1] is below p.
  static bool Roll(float p);
};

}  // namespace Battle
