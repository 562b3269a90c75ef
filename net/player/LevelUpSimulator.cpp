#include "net/player/LevelUpSimulator.h"

#include <algorithm>
#include <limits>

namespace Ostrel::Network {
namespace {

// Sums over many levels of outside values may pass 32 bits; they stop at its ends.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

void LevelUpSimulator::SimulateAddExp(int32_t addExp, int32_t& newLevel, int32_t& newExp) const {
  newLevel = level;
  newExp = exp;
  int64_t remaining = addExp;
  while (true) {
    const int64_t need = int64_t{expAtLevel ? expAtLevel(newLevel) : 0} - newExp;
    if (remaining < need || newLevel >= levelLimit) break;
    ++newLevel;
    remaining -= need;
    newExp = 0;
  }
  newExp = Clamp32(newExp + remaining);
}

int32_t LevelUpSimulator::SimulateLevelToConsumeAllFc(int32_t fc, int32_t expPerFc, int32_t& consumedFc,
                                                      int32_t& producedExp) const {
  int32_t l = level;
  int64_t e = exp;
  int64_t consumed = 0;
  int64_t produced = 0;
  const int64_t p = expPerFc;
  int64_t points = fc;
  consumedFc = 0;
  producedExp = 0;
  if (points < 1 || p < 1) return l;
  while (l < levelLimit) {
    const int64_t d = int64_t{expAtLevel ? expAtLevel(l) : 0} - e;
    // A level the carried experience already covers costs nothing and needs nothing; its
    // surplus carries on (a negative rest would otherwise refund points).
    const int64_t c = d > 0 ? (p + d - 1) / p : 0;  // the points that cover d
    if (points < c) break;
    consumed += c;
    produced += std::max<int64_t>(d, 0);
    points -= c;
    e = p * c - d;  // the surplus carried into the next level
    ++l;
    if (points < 1) break;
  }
  consumedFc = Clamp32(consumed);
  producedExp = Clamp32(produced);
  return l;
}

}  // namespace Ostrel::Network
