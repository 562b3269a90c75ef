#pragma once
// The player's pick by touch, only at the turn's beginning; with a count of 2 or more the
// first candidate is answered at once.
#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class UISelect : public ActorGroup::IActorSelector {
 public:
  void Select(const std::vector<Actor*>& actors, int count, const ActorGroup::Answer& onSelect) override;
};

}  // namespace Battle::Skill::Targets::Selectors
