/*
 * Filters the candidates in one pass that ends as soon as enough have matched, passing over null
 * actors and actors without a status.
 */
#pragma once
// The candidates holding every flag of `statusAilments`, in their order, the first `count`.
#include "battle/actors/ActorStatus.h"
#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class StatusAilment : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  explicit StatusAilment(StatusAilments statusAilments) : statusAilments(statusAilments) {}
  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override {
    targets.clear();
    for (Actor* actor : actors) {
      // Tested before each push, so a count of 0 or below gives an empty list, and the size is
      // cast to int to keep the comparison signed.
      if (static_cast<int>(targets.size()) >= count) break;
      ActorStatus* status = actor ? actor->status() : nullptr;
      if (status && HasAll(status->statusAilments(), statusAilments)) targets.push_back(actor);
    }
  }
  StatusAilments statusAilments;
};

}  // namespace Battle::Skill::Targets::Selectors
