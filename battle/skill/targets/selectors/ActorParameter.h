#pragma once
// Ranks by one value of the actor: HateDown holders are dropped, HateUp holders (when any) are
// the only ones left, only the living count; a stable sort, descending with `reverse`.
#include <algorithm>
#include <functional>

#include "battle/actors/ActorStatus.h"
#include "battle/skill/targets/ActorGroup.h"

namespace Battle::Skill::Targets::Selectors {

template <class T>
class ActorParameter : public ActorGroup::ActorSelector {
 public:
  using ActorGroup::ActorSelector::Select;
  ActorParameter(std::function<T(Actor&)> value, bool reverse) : value(std::move(value)), reverse(reverse) {}

  void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) override {
    auto held = [](Actor* a) { return a->status() ? a->status()->statusAilments() : StatusAilments::None; };
    std::vector<Actor*> eligible;
    for (Actor* a : actors)
      if (a && !HasAll(held(a), StatusAilments::HateDown)) eligible.push_back(a);
    std::vector<Actor*> hated;
    for (Actor* a : eligible)
      if (HasAll(held(a), StatusAilments::HateUp)) hated.push_back(a);
    if (!hated.empty()) eligible = std::move(hated);
    targets.clear();
    std::vector<std::pair<T, Actor*>> ranked;
    for (Actor* a : eligible)
      if (a->IsAlive() && !a->IsDeadWait()) ranked.emplace_back(value(*a), a);
    std::stable_sort(ranked.begin(), ranked.end(), [this](const auto& x, const auto& y) {
      return reverse ? y.first < x.first : x.first < y.first;
    });
    for (const auto& [v, a] : ranked) {
      if (static_cast<int>(targets.size()) >= count) break;
      targets.push_back(a);
    }
  }

  std::function<T(Actor&)> value;
  bool reverse;
};

}  // namespace Battle::Skill::Targets::Selectors
