/*
 * One counter serves all Cycle selectors, so they rotate together. Select only reads it; the
 * rotation moves on when Next is called.
 */
#include "battle/skill/targets/selectors/Cycle.h"

#include <algorithm>

#include "engine/World.h"

namespace Battle::Skill::Targets::Selectors {

namespace {
int32_t& Counter() {
  static int32_t counter = 0;
  // Registered once, on the first use of the counter.
  static engine::ResetHookRegistration reset([] { counter = 0; });
  return counter;
}
}  // namespace

void Cycle::Reset() { Counter() = 0; }
void Cycle::Next() { ++Counter(); }
int32_t Cycle::counter() { return Counter(); }

void Cycle::Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) {
  targets.clear();
  if (actors.empty() || count <= 0) return;
  std::vector<Actor*> ordered = actors;
  std::stable_sort(ordered.begin(), ordered.end(), [](Actor* a, Actor* b) { return a->MemberId() < b->MemberId(); });
  const int64_t n = static_cast<int64_t>(ordered.size());
  // Adding n keeps the start in range for a negative counter: -1 with 4 candidates gives 3.
  const int64_t start = ((static_cast<int64_t>(Counter()) % n) + n) % n;
  // Capped at n so that nobody is picked twice.
  const int64_t take = std::min<int64_t>(count, n);
  for (int64_t i = 0; i < take; ++i) targets.push_back(ordered[static_cast<size_t>((start + i) % n)]);
}

}  // namespace Battle::Skill::Targets::Selectors
