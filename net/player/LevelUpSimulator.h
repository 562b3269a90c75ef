#pragma once
// The level-up simulations that owned buddies and weapons share, each over its own growth table.
#include <cstdint>
#include <functional>

namespace Ostrel::Network {

struct LevelUpSimulator {
  // The experience needed to rise from a level.
  using ExpAtLevel = std::function<int32_t(int32_t level)>;

  int32_t level = 0;
  int32_t levelLimit = 0;
  int32_t exp = 0;
  ExpAtLevel expAtLevel;

  void SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const;
  // With expPerFc below 1 points buy nothing: the record's level, nothing spent or produced.
  int32_t SimulateLevelToConsumeAllFc(int32_t fc, int32_t expPerFc, int32_t& consumedFc, int32_t& producedExp) const;
};

}  // namespace Ostrel::Network
