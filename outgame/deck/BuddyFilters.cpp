/*
 * Finds a buddy's rarity in the master table and maps a filter category to the filter that drops
 * buddies of that rarity.
 */
#include "outgame/deck/BuddyFilters.h"

#include "data/master/MasterData.h"

namespace OutGame {

// The fallback lies outside 1 to 6, so a buddy without a master row is dropped by none of the
// rarity filters.
int32_t BuddyFilters::RarityOf(const Record& r) {
  const auto& rows = Master::MasterData::Buddies();
  const auto row = rows ? rows->Get(r.mst_buddy_id) : nullptr;
  return row ? row->rarity : -1;
}

std::unique_ptr<BuddyFilters::IBuddyFilter> BuddyFilters::SelelctFilter(FilterDefine::FilterCategory category) {
  using F = FilterDefine::FilterCategory;
  switch (category) {
    case F::Rarity_1: return std::make_unique<Rarity1Filter>();
    case F::Rarity_2: return std::make_unique<Rarity2Filter>();
    case F::Rarity_3: return std::make_unique<Rarity3Filter>();
    case F::Rarity_4: return std::make_unique<Rarity4Filter>();
    case F::Rarity_5: return std::make_unique<Rarity5Filter>();
    case F::Rarity_6: return std::make_unique<Rarity6Filter>();
    // Categories such as Slash or Fire land here and leave the buddy list unchanged.
    default: return std::make_unique<EnmptyFilter>();
  }
}

}  // namespace OutGame
