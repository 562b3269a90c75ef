#pragma once
// `count` candidates at random: a Fisher–Yates shuffle on the engine's random generator, then
// the first `count`.
#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class Random : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override;
};

}  // namespace Battle::Skill::Targets::Selectors
