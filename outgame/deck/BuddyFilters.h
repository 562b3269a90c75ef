#pragma once
#include <memory>

#include "net/models/EntityUserBuddy.h"
#include "outgame/deck/FilterDefine.h"
#include "outgame/deck/IFilter.h"

namespace OutGame {

// Buddies are filtered by rarity only; the other categories select the empty filter.
class BuddyFilters {
 public:
  using Record = Ostrel::Network::Models::EntityUserBuddy;
  using IBuddyFilter = IFilter<Record>;

  template <int32_t R>
  static bool IsRarity(const Record& r) { return RarityOf(r) == R; }

  using Rarity1Filter = DropFilter<Record, &IsRarity<1>>;
  using Rarity2Filter = DropFilter<Record, &IsRarity<2>>;
  using Rarity3Filter = DropFilter<Record, &IsRarity<3>>;
  using Rarity4Filter = DropFilter<Record, &IsRarity<4>>;
  using Rarity5Filter = DropFilter<Record, &IsRarity<5>>;
  using Rarity6Filter = DropFilter<Record, &IsRarity<6>>;
  using EnmptyFilter = PassFilter<Record>;

  static std::unique_ptr<IBuddyFilter> SelelctFilter(FilterDefine::FilterCategory category);

 private:
  // -1 without the master row.
  static int32_t RarityOf(const Record& r);
};

}  // namespace OutGame
