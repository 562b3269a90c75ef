#pragma once
// The one random source every roll of the battle goes through (damage spread, odds, the
// hate-weighted pick). Without an installed source the engine's shared, seeded stream is used;
// a test installs its own to fix every draw.
#include <cstdint>

#include "app/ServiceSlot.h"

namespace Battle {

class IBattleRandom {
 public:
  virtual ~IBattleRandom() = default;
  // Uniform in [0, 1], both ends included.
  virtual float Value() = 0;
  // Uniform in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual int32_t Range(int32_t minInclusive, int32_t maxExclusive) = 0;

  static IBattleRandom* Get() { return app::ServiceSlot<IBattleRandom>::Get(); }
};

}  // namespace Battle
