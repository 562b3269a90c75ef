#pragma once
// Rotation through the formation: from the shared counter modulo the candidates, by member id,
// `count` candidates wrapping round to the first.
#include <cstdint>

#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

class Cycle : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override;

  static void Reset();
  static void Next();
  static int32_t counter();
};

}  // namespace Battle::Skill::Targets::Selectors
