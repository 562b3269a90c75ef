#pragma once
// Every candidate; the count plays no part.
#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class All : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  void Select(const std::vector<Actor*>& actors, int, std::vector<Actor*>& targets) override { targets = actors; }
};

}  // namespace Battle::Skill::Targets::Selectors
