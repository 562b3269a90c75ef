#pragma once
#include <memory>

#include "net/models/EntityUserWeapon.h"
#include "outgame/deck/IDComparer.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

// The weapon list's comparers; the rarity (the weapon group's) reads 0 without the master row.
class SoulbrandComparers {
 public:
  using Record = Ostrel::Network::Models::EntityUserWeapon;
  static int32_t MasterId(const Record& r) { return r.mst_weapon_id; }
  static int64_t Rarity(const Record& r);
  static int64_t Level(const Record& r) { return r.level; }
  static int64_t GrowLevel(const Record& r) { return r.grow_level; }
  static int64_t Vitality(const Record& r) { return r.vitality; }
  static int64_t Attack(const Record& r) { return r.attack; }
  static int64_t Defence(const Record& r) { return r.defense; }

  using IComparer = OutGame::IComparer<Record>;
  using IDComparer = OutGame::IDComparer<Record, &MasterId>;
  using ObtainedComparer = ObtainedKeyComparer<Record, &MasterId>;
  using RarityComparer = KeyComparer<Record, &MasterId, &Rarity>;
  using LevelComparer = KeyComparer<Record, &MasterId, &Level>;
  using GrowLevelComparer = KeyComparer<Record, &MasterId, &GrowLevel>;
  using VitalityComparer = KeyComparer<Record, &MasterId, &Vitality>;
  using AttackComparer = KeyComparer<Record, &MasterId, &Attack>;
  using DefenceComparer = KeyComparer<Record, &MasterId, &Defence>;
  using EnptyComparer = EmptyKeyComparer<Record>;

  static std::unique_ptr<IComparer> SelectSoulbrandComparer(SortDefine::SortCategory category);
};

}  // namespace OutGame
