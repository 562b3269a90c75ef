#pragma once
#include <memory>

#include "net/models/EntityUserCharacter.h"
#include "outgame/deck/FilterDefine.h"
#include "outgame/deck/IFilter.h"

namespace OutGame {

// Player characters (master category 1) pass every filter; the others are judged by their own
// rarity and by the attack type and element of their fixed weapon. A character without its
// master row, or without a fixed weapon and its row, matches no category that needs them.
class CharacterFilters {
 public:
  using Record = Ostrel::Network::Models::EntityUserCharacter;
  using ICharacterFilter = IFilter<Record>;

  template <int32_t R>
  static bool IsRarity(const Record& r) { return RarityOf(r) == R; }
  template <int32_t A>
  static bool IsAttack(const Record& r) { return FixedWeaponValue(r, false) == A; }
  template <int32_t E>
  static bool IsElement(const Record& r) { return FixedWeaponValue(r, true) == E; }

  using Rarity1Filter = DropFilter<Record, &IsRarity<1>>;
  using Rarity2Filter = DropFilter<Record, &IsRarity<2>>;
  using Rarity3Filter = DropFilter<Record, &IsRarity<3>>;
  using Rarity4Filter = DropFilter<Record, &IsRarity<4>>;
  using Rarity5Filter = DropFilter<Record, &IsRarity<5>>;
  using Rarity6Filter = DropFilter<Record, &IsRarity<6>>;
  using SlashFilter = DropFilter<Record, &IsAttack<1>>;
  using PenetrationFilter = DropFilter<Record, &IsAttack<2>>;
  using CrushFilter = DropFilter<Record, &IsAttack<3>>;
  using NoneFilter = DropFilter<Record, &IsElement<0>>;
  using FireFilter = DropFilter<Record, &IsElement<1>>;
  using IceFilter = DropFilter<Record, &IsElement<2>>;
  using ThunderFilter = DropFilter<Record, &IsElement<3>>;
  using GodFilter = DropFilter<Record, &IsElement<4>>;
  using EnmptyFilter = PassFilter<Record>;

  static std::unique_ptr<ICharacterFilter> SelelctFilter(FilterDefine::FilterCategory category);

 private:
  // -1 (matches nothing) for a player character or a missing row.
  static int32_t RarityOf(const Record& r);
  static int32_t FixedWeaponValue(const Record& r, bool element);
};

}  // namespace OutGame
