/*
 * Looks up the installed source on each draw instead of caching it, so a change of source takes
 * effect from the next draw.
 */
#include "battle/actors/BattleRandom.h"

#include "battle/actors/IBattleRandom.h"
#include "engine/Random.h"

namespace Battle {

float BattleRandom::Value() {
  if (IBattleRandom* source = IBattleRandom::Get()) return source->Value();
  return engine::Random::Value();
}

float BattleRandom::Range(float minInclusive, float maxInclusive) {
  if (IBattleRandom* source = IBattleRandom::Get()) return source->Range(minInclusive, maxInclusive);
  return engine::Random::Range(minInclusive, maxInclusive);
}

int32_t BattleRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
  if (IBattleRandom* source = IBattleRandom::Get()) return source->Range(minInclusive, maxExclusive);
  return engine::Random::Range(minInclusive, maxExclusive);
}

bool BattleRandom::Roll(float p) {
  // Returns before drawing, so a certain success consumes no random value. It also covers a draw
  // of exactly 1, which the strict comparison below would reject.
  if (p >= 1.0f) return true;
  return Value() < p;
}

}  // namespace Battle
