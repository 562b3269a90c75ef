/*
 * Shuffles a copy of the candidates from the back, then keeps its front, so the input list stays
 * as it was.
 */
#include "battle/skill/targets/selectors/Random.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"

namespace Battle::Skill::Targets::Selectors {

void Random::Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) {
  targets = actors;
  for (int i = static_cast<int>(targets.size()) - 1; i > 0; --i) {
    const int j = engine::Random::Range(0, i + 1);
    std::swap(targets[static_cast<size_t>(i)], targets[static_cast<size_t>(j)]);
  }
  // Raised to 0 first: a negative count cast to size_t would be huge and keep the whole list.
  targets.resize(std::min(targets.size(), static_cast<size_t>(std::max(count, 0))));
}

}  // namespace Battle::Skill::Targets::Selectors
