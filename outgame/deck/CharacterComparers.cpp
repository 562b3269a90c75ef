/*
 * Reads the character sort keys that live in the master table and creates the comparer for a
 * chosen sort category. The master-row readers share FromRow, which does the lookup and the
 * fallback, so they differ just in the column they name.
 */
#include "outgame/deck/CharacterComparers.h"

#include "data/master/MasterData.h"

namespace OutGame {
namespace {

// Calls `field` with the master row and widens its result to int64_t. Without the table or the
// row, `field` is not called and the key is 0, so in an ascending list such a character sorts with
// those whose value really is 0.
template <class F>
int64_t FromRow(const CharacterComparers::Record& r, F field) {
  const auto& rows = Master::MasterData::Characters();
  const auto row = rows ? rows->Get(r.mst_character_id) : nullptr;
  return row ? field(*row) : 0;
}

}  // namespace

// Reads the player character's rarity like any other, whereas CharacterFilters::RarityOf reports
// -1 for it.
int64_t CharacterComparers::Rarity(const Record& r) { return FromRow(r, [](const auto& row) { return row.rarity; }); }
int64_t CharacterComparers::CriticalPower(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.critical_pow; });
}
int64_t CharacterComparers::CriticalRate(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.critical_rate; });
}
int64_t CharacterComparers::ResistFire(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.resist_fire; });
}
int64_t CharacterComparers::ResistIce(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.resist_ice; });
}
int64_t CharacterComparers::ResistThunder(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.resist_thunder; });
}
int64_t CharacterComparers::ResistGod(const Record& r) {
  return FromRow(r, [](const auto& row) { return row.resist_god; });
}

std::unique_ptr<CharacterComparers::IComparer> CharacterComparers::SelectCharacterComparer(SortDefine::SortCategory category) {
  using C = SortDefine::SortCategory;
  switch (category) {
    case C::Obtained: return std::make_unique<ObtainedComparer>();
    case C::Rarity: return std::make_unique<RarityComparer>();
    case C::Level: return std::make_unique<LevelComparer>();
    // Sorts by the record's grow_rank, a separate value from its level.
    case C::CharacterGrowLevel: return std::make_unique<GrowLevelComparer>();
    case C::Vitality: return std::make_unique<VitalityComparer>();
    case C::Attack: return std::make_unique<AttackComparer>();
    case C::Defence: return std::make_unique<DefenceComparer>();
    case C::CriticalPower: return std::make_unique<CritialPowerComparer>();
    case C::CriticalRate: return std::make_unique<CritialRateComparer>();
    case C::ResistFire: return std::make_unique<ResistFireComparer>();
    case C::ResistIce: return std::make_unique<ResistIceComparer>();
    case C::ResistThunder: return std::make_unique<ResistThunderComparer>();
    case C::ResistGod: return std::make_unique<ResistGodComparer>();
    // SkillLevel, for example, is a buddy key and ends up here. An object is returned even then,
    // since AssetListBuilder dereferences the result directly.
    default: return std::make_unique<EnptyComparer>();
  }
}

}  // namespace OutGame
