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
  static float Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int32_t Range(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(minInclusive + static_cast<int64_t>(NextUInt() % span));
  }
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive) {
    const float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
  }
  // Uniform over the disc of radius 1 (its edge included); two draws from the stream.
  static Vector2 InsideUnitCircle();
  // The raw next 32-bit output.
  static uint32_t NextUInt() {
    State& s = state_;
    const uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
  }

 private:
  struct State {
    uint32_t x, y, z, w;
  };
  static constexpr State Seeded(int32_t seed);
  // In line at every draw (the battle draws at each hit and target choice). Defined beside the
  // reset hook that reseeds it, which any draw thereby links in.
  static State state_;
};

}  // namespace engine
