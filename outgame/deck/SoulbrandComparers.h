#pragma once
#include <array>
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

  // floor(stat / coefficient / 10) in single precision: what a sub weapon adds to a deck.
  static int64_t Band(int32_t stat);
  static int64_t VitalityBand(const Record& r) { return Band(r.vitality); }
  static int64_t AttackBand(const Record& r) { return Band(r.attack); }
  static int64_t DefenceBand(const Record& r) { return Band(r.defense); }

  // The automatic selection's ranking on stat bands: the first step that differs decides,
  // then the master id. A bare AutoComparer orders by master id alone.
  class AutoComparer {
   public:
    virtual ~AutoComparer() = default;
    int32_t Compare(const Record& x, const Record& y) const;
    bool operator()(const Record& x, const Record& y) const { return Compare(x, y) < 0; }
    // The steps' values and the master id, read once per entry for a ranking: ordering them
    // lexicographically orders as Compare does.
    virtual std::array<int64_t, 4> Keys(const Record& r) const { return {0, 0, 0, r.mst_weapon_id}; }
    virtual int32_t firstComparer(const Record&, const Record&) const { return 0; }
    virtual int32_t secondComparer(const Record&, const Record&) const { return 0; }
    virtual int32_t thirdComparer(const Record&, const Record&) const { return 0; }
  };
  template <int64_t (*A)(const Record&), int64_t (*B)(const Record&), int64_t (*C)(const Record&)>
  class BandComparer : public AutoComparer {
   public:
    int32_t firstComparer(const Record& x, const Record& y) const override { return CompareSign(A(x), A(y)); }
    int32_t secondComparer(const Record& x, const Record& y) const override { return CompareSign(B(x), B(y)); }
    int32_t thirdComparer(const Record& x, const Record& y) const override { return CompareSign(C(x), C(y)); }
    std::array<int64_t, 4> Keys(const Record& r) const override { return {A(r), B(r), C(r), r.mst_weapon_id}; }
  };
  using AutoAttackComparer = BandComparer<&AttackBand, &VitalityBand, &DefenceBand>;
  using AutoDefenceComparer = BandComparer<&DefenceBand, &AttackBand, &VitalityBand>;
  using AutoVitalityComparer = BandComparer<&VitalityBand, &AttackBand, &DefenceBand>;
};

}  // namespace OutGame
