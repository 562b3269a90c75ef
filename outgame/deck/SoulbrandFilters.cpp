/*
 * Takes weapons out of a list by rarity, attack type or element. SelelctFilter turns a category
 * into a filter object, whose Filiter passes its fixed kind and value to Drop, and Drop hands back
 * what did not match. The filters hold no state, so several can be applied in turn, each to the
 * list the previous one returned.
 */
#include "outgame/deck/SoulbrandFilters.h"

#include <algorithm>

#include "data/master/MasterData.h"

namespace OutGame {

// Matches are removed, not kept: with Kind::Rarity and value 3, weapons of rarity 3 go and the
// rest stay in their order. Null entries stay too.
SoulbrandFilters::List SoulbrandFilters::Drop(List list, const std::vector<std::string>* exclusionIdList, Kind kind,
                                              int32_t value) {
  const auto& rows = Master::MasterData::Weapons();
  List kept;
  kept.reserve(list.size());
  for (auto& entry : list) {
    bool matches = false;
    if (entry) {
      const auto row = rows ? rows->Get(entry->mst_weapon_id) : nullptr;
      if (row) {
        const int32_t v = kind == Kind::Rarity   ? row->rarity()
                          : kind == Kind::Attack ? row->physics_element_type()
                                                 : row->element_type();
        matches = v == value;
      }
      // The exclusion list is searched only for a weapon that is about to be dropped.
      if (matches && exclusionIdList &&
          std::find(exclusionIdList->begin(), exclusionIdList->end(), entry->id) != exclusionIdList->end())
        matches = false;
    }
    if (!matches) kept.push_back(std::move(entry));
  }
  return kept;
}

std::unique_ptr<SoulbrandFilters::ISoulbrandFilter> SoulbrandFilters::SelelctFilter(FilterDefine::FilterCategory category) {
  using F = FilterDefine::FilterCategory;
  switch (category) {
    case F::Rarity_1: return std::make_unique<Rarity1Filter>();
    case F::Rarity_2: return std::make_unique<Rarity2Filter>();
    case F::Rarity_3: return std::make_unique<Rarity3Filter>();
    case F::Rarity_4: return std::make_unique<Rarity4Filter>();
    case F::Rarity_5: return std::make_unique<Rarity5Filter>();
    case F::Rarity_6: return std::make_unique<Rarity6Filter>();
    case F::Slash: return std::make_unique<SlashFilter>();
    case F::Penetration: return std::make_unique<PenetrationFilter>();
    case F::Crush: return std::make_unique<CrushFilter>();
    case F::None: return std::make_unique<ElementNoneFilter>();
    case F::Fire: return std::make_unique<ElementFireFilter>();
    case F::Ice: return std::make_unique<ElementIceFilter>();
    case F::Thunder: return std::make_unique<ElementThunderFilter>();
    case F::God: return std::make_unique<ElementGodFilter>();
    // A category not listed above gets a filter that returns the list unchanged, so callers need
    // no null check.
    default: return std::make_unique<EnmptyFilter>();
  }
}

}  // namespace OutGame
