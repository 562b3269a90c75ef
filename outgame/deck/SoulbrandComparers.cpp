/*
 * Supplies the weapon comparers with rarity and stat bands and picks the comparer for a sort key.
 * The automatic ranking goes through up to three steps and then the master id.
 */
#include "outgame/deck/SoulbrandComparers.h"

#include <cmath>

#include "app/GameDefine.h"
#include "data/master/MasterData.h"

namespace OutGame {

int64_t SoulbrandComparers::Rarity(const Record& r) {
  const auto& rows = Master::MasterData::Weapons();
  const auto row = rows ? rows->Get(r.mst_weapon_id) : nullptr;
  return row ? row->rarity() : 0;
}

int64_t SoulbrandComparers::Band(int32_t stat) {
  // The cast comes first, so both divisions are done in float. A stat that is 57 after the
  // coefficient lands in band 5, as does everything from 50 to just under 60.
  return static_cast<int64_t>(
      std::floor(static_cast<float>(stat) / GameDefine::SYSTEM::ParameterCoefficient / 10.0f));
}

int32_t SoulbrandComparers::AutoComparer::Compare(const Record& x, const Record& y) const {
  if (const int32_t r = firstComparer(x, y)) return r;
  if (const int32_t r = secondComparer(x, y)) return r;
  if (const int32_t r = thirdComparer(x, y)) return r;
  // Reached only when all three steps tie. Two entries of the same weapon then compare as 0, so
  // neither ranks before the other.
  return CompareSign(x.mst_weapon_id, y.mst_weapon_id);
}

std::unique_ptr<SoulbrandComparers::IComparer> SoulbrandComparers::SelectSoulbrandComparer(SortDefine::SortCategory category) {
  using C = SortDefine::SortCategory;
  switch (category) {
    case C::Obtained: return std::make_unique<ObtainedComparer>();
    case C::Rarity: return std::make_unique<RarityComparer>();
    case C::Level: return std::make_unique<LevelComparer>();
    case C::SoulbrandGrowLevel: return std::make_unique<GrowLevelComparer>();
    case C::Vitality: return std::make_unique<VitalityComparer>();
    case C::Attack: return std::make_unique<AttackComparer>();
    case C::Defence: return std::make_unique<DefenceComparer>();
    // Takes None and the keys that the weapon row does not offer, so the result is never null.
    default: return std::make_unique<EnptyComparer>();
  }
}

}  // namespace OutGame
