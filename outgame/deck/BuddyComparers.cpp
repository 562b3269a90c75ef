/*
 * Holds the out-of-line part of the buddy comparers: the rarity lookup in the master table, the
 * stepwise comparison of the automatic selection, and the choice of a list comparer for a sort
 * category.
 */
#include "outgame/deck/BuddyComparers.h"

#include "data/master/MasterData.h"

namespace OutGame {

int64_t BuddyComparers::Rarity(const Record& r) {
  const auto& rows = Master::MasterData::Buddies();
  const auto row = rows ? rows->Get(r.mst_buddy_id) : nullptr;
  return row ? row->rarity : 0;
}

// The first non-zero step is the result. With equal attack and vitality 300 against 200,
// AutoAttackComparer gets 0 from the first step and returns the second step's positive sign.
int32_t BuddyComparers::AutoComparer::Compare(const Record& x, const Record& y) const {
  if (const int32_t r = firstComparer(x, y)) return r;
  if (const int32_t r = secondComparer(x, y)) return r;
  if (const int32_t r = thirdComparer(x, y)) return r;
  if (const int32_t r = fourthComparer(x, y)) return r;
  return CompareSign(x.mst_buddy_id, y.mst_buddy_id);
}

std::unique_ptr<BuddyComparers::IComparer> BuddyComparers::SelectBuddyComparer(SortDefine::SortCategory category) {
  using C = SortDefine::SortCategory;
  switch (category) {
    case C::Obtained: return std::make_unique<ObtainedComparer>();
    case C::Rarity: return std::make_unique<RarityComparer>();
    case C::Level: return std::make_unique<LevelComparer>();
    case C::Vitality: return std::make_unique<VitalityComparer>();
    case C::Attack: return std::make_unique<AttackComparer>();
    case C::Defence: return std::make_unique<DefenceComparer>();
    case C::SkillLevel: return std::make_unique<SkillLevelComparer>();
    // Categories without a buddy key still get an object, because AssetListBuilder dereferences
    // the result without a null check.
    default: return std::make_unique<EnptyComparer>();
  }
}

}  // namespace OutGame
