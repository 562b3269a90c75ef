#pragma once
// The growth preview of an owned buddy or weapon: what a level-up would give, worked out on the
// device before the server is asked.
#include <cstdint>

namespace Ostrel::Network::Models {

class ISimulateLevelUp {
 public:
  virtual ~ISimulateLevelUp() = default;
  // The level and experience after gaining addExp, up to the level limit; experience at the
  // limit keeps growing.
  virtual void SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const = 0;
  // The level that fc points buy, spending only what buys whole levels.
  virtual int32_t SimulateLevelToConsumeAllFc(int32_t fc, int32_t& consumedFc, int32_t& producedExp) const = 0;
  // The experience still needed to reach newLevel.
  virtual int32_t CalcRequiredExpToLevel(int32_t newLevel) const = 0;
  // The stats at newLevel, from the master row.
  virtual void CalcNewLevelStatus(int32_t newLevel, int32_t& hp, int32_t& ap, int32_t& dp) const = 0;
};

}  // namespace Ostrel::Network::Models
