/*
 * Sorts a copy of the candidates and cuts it to size, so the caller's list keeps its own order.
 */
#pragma once
// Formation order: by member id ascending (descending with `reverse`), the first `count`.
#include <algorithm>

#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class FirstAlly : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  explicit FirstAlly(bool reverse) : reverse(reverse) {}
  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override {
    targets = actors;
    std::stable_sort(targets.begin(), targets.end(), [this](Actor* a, Actor* b) {
      return reverse ? a->MemberId() > b->MemberId() : a->MemberId() < b->MemberId();
    });
    // A negative count becomes 0 before the cast, which would otherwise wrap to a huge size: of 5
    // candidates, count -1 leaves none and count 8 leaves all 5.
    targets.resize(std::min(targets.size(), static_cast<size_t>(std::max(count, 0))));
  }
  bool reverse;
};

}  // namespace Battle::Skill::Targets::Selectors
