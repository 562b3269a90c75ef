#include "net/player/LevelUpSimulator.h"

namespace Ostrel::Network {
namespace {

// The 32-bit results wrap where the tables' own arithmetic would.
int32_t Wrap(int64_t value) { return static_cast<int32_t>(value); }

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
  newExp = Wrap(newExp + remaining);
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
    const int64_t c = (p + d - 1) / p;  // the points that cover d; C++ truncates toward zero
    if (points < c) break;
    consumed += c;
    produced += d;
    points -= c;
    e = p * c - d;  // the surplus carried into the next level
    ++l;
    if (points < 1) break;
  }
  consumedFc = Wrap(consumed);
  producedExp = Wrap(produced);
  return l;
}

}  // namespace Ostrel::Network
