#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

// The engine's shared random source: one xorshift-128 stream for the whole process,
// separate from the game's own seeded generators.
class Random {
 public:
  static void InitState(int32_t seed);
  // Uniform in [0, 1], both ends included.
  static float Value();
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Uniform over the disc of radius 1 (its edge included); two draws from the stream.
  static Vector2 InsideUnitCircle();
  // The raw next 32-bit output.
  static uint32_t NextUInt();
};

}  // namespace engine
