/*
 * Decides which characters a switched-off filter category removes. Rarity comes from the
 * character's master row, attack type and element from the master row of its fixed weapon. The
 * lookups answer -1 when a character must not be judged, and SelelctFilter picks the filter that
 * compares the answer with its own value.
 */
#include "outgame/deck/CharacterFilters.h"

#include "app/GameDefine.h"
#include "data/master/MasterData.h"

namespace OutGame {
namespace {

// Null when the table or the row is missing; callers must test it before use.
std::shared_ptr<Master::mst_characters> Row(const CharacterFilters::Record& r) {
  const auto& rows = Master::MasterData::Characters();
  return rows ? rows->Get(r.mst_character_id) : nullptr;
}

bool IsPlayerCharacter(const Master::mst_characters& row) {
  return row.category == static_cast<int32_t>(GameDefine::CHARACTER::CharacterCategory::PC);
}

}  // namespace

// -1 is outside the rarities 1 to 6 that the filters compare with, so it keeps the character in
// the list.
int32_t CharacterFilters::RarityOf(const Record& r) {
  const auto row = Row(r);
  if (!row || IsPlayerCharacter(*row)) return -1;
  return row->rarity;
}

// `element` chooses between the weapon's element and its attack type. The fallback has to be -1
// and not 0, because NoneFilter matches element 0 and would drop characters whose weapon is
// unknown.
int32_t CharacterFilters::FixedWeaponValue(const Record& r, bool element) {
  const auto row = Row(r);
  if (!row || IsPlayerCharacter(*row) || !r.fixed_equip_weapon) return -1;
  const auto& weapons = Master::MasterData::Weapons();
  const auto weapon = weapons ? weapons->Get(r.fixed_equip_weapon->mst_weapon_id) : nullptr;
  if (!weapon) return -1;
  return element ? weapon->element_type() : weapon->physics_element_type();
}

std::unique_ptr<CharacterFilters::ICharacterFilter> CharacterFilters::SelelctFilter(FilterDefine::FilterCategory category) {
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
    // None is a real element category with value 0, not the absence of a filter.
    case F::None: return std::make_unique<NoneFilter>();
    case F::Fire: return std::make_unique<FireFilter>();
    case F::Ice: return std::make_unique<IceFilter>();
    case F::Thunder: return std::make_unique<ThunderFilter>();
    case F::God: return std::make_unique<GodFilter>();
    default: return std::make_unique<EnmptyFilter>();
  }
}

}  // namespace OutGame
