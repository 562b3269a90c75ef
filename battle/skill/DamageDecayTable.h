#pragma once
// The decay table a skill damage uses. One that came with the recipe is kept; otherwise the
// table is chosen from the moment of the turn at the first application and kept for every later
// one, so a damage first dealt in a burst keeps the burst table outside bursts too.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/flow/SystemParameter.h"
#include "battle/turn/TurnActionOrder.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class DamageDecayTable {
 public:
  using DecayData = SystemParameterDefineData::DecayData;
  using DecayDataArray = SystemParameterDefineData::DecayDataArray;
  // The rarity of the buddy of the link support being played; the battle's buddy list knows it.
  using BuddyRarity = std::function<std::optional<int32_t>()>;

  explicit DamageDecayTable(std::vector<DecayData> recipeTable = {}) : table_(std::move(recipeTable)) {
    chosen_ = !table_.empty();
  }

  // The table for this application; empty means no decay.
  const std::vector<DecayData>& Get(const Actor& owner, const BuddyRarity& buddyRarity = {});
  // The same, with the order of the current turn action given.
  const std::vector<DecayData>& Get(const Actor& owner, std::optional<TurnActionOrder> currentOrder,
                                    const BuddyRarity& buddyRarity);
  bool chosen() const { return chosen_; }

  // The table of rarity r is entry r - 1; none for a rarity below 1 or past the end.
  static const std::vector<DecayData>* ForRarity(const std::vector<DecayDataArray>& tables, int32_t rarity);
  // The choice by the order of the current turn action (none without a sequence or an action).
  static const std::vector<DecayData>* Choose(const Actor& owner, std::optional<TurnActionOrder> currentOrder,
                                              const BuddyRarity& buddyRarity);
  // The order of the current action of the current turn sequence.
  static std::optional<TurnActionOrder> CurrentActionOrder();

 private:
  std::vector<DecayData> table_;
  bool chosen_ = false;
};

}  // namespace Battle::Skill
