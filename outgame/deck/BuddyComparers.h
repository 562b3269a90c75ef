/*
 * Defines how buddies are ordered, both in the sorted list and in the automatic selection. Small
 * static readers each turn a record into one number, and their addresses are template arguments
 * from which the comparer types are assembled. SelectBuddyComparer serves the list, where one
 * chosen key decides and the master id breaks ties. The AutoComparer family serves AutoSelector,
 * where four stats are weighed in a fixed priority.
 */
#pragma once
#include <array>
#include <memory>

#include "net/models/EntityUserBuddy.h"
#include "outgame/deck/IDComparer.h"
#include "outgame/deck/SortDefine.h"

namespace OutGame {

// The buddy list's comparers; the rarity reads 0 without the master row.
class BuddyComparers {
 public:
  using Record = Ostrel::Network::Models::EntityUserBuddy;
  static int32_t MasterId(const Record& r) { return r.mst_buddy_id; }
  // Unlike the other readers, this one looks up the master table, which makes it worth reading
  // once per entry.
  static int64_t Rarity(const Record& r);
  static int64_t Level(const Record& r) { return r.level; }
  static int64_t Vitality(const Record& r) { return r.vitality; }
  static int64_t Attack(const Record& r) { return r.attack; }
  static int64_t Defence(const Record& r) { return r.defense; }
  static int64_t SkillLevel(const Record& r) { return r.skill_level; }

  using IComparer = OutGame::IComparer<Record>;
  using IDComparer = OutGame::IDComparer<Record, &MasterId>;
  using ObtainedComparer = ObtainedKeyComparer<Record, &MasterId>;
  using RarityComparer = KeyComparer<Record, &MasterId, &Rarity>;
  using LevelComparer = KeyComparer<Record, &MasterId, &Level>;
  using VitalityComparer = KeyComparer<Record, &MasterId, &Vitality>;
  using AttackComparer = KeyComparer<Record, &MasterId, &Attack>;
  using DefenceComparer = KeyComparer<Record, &MasterId, &Defence>;
  using SkillLevelComparer = KeyComparer<Record, &MasterId, &SkillLevel>;
  using EnptyComparer = EmptyKeyComparer<Record>;

  // Returns a new comparer owned by the caller, and not null for any category.
  static std::unique_ptr<IComparer> SelectBuddyComparer(SortDefine::SortCategory category);

  // The automatic selection's ranking on raw stats: the first step that differs decides, then
  // the master id. A bare AutoComparer orders by master id alone.
  class AutoComparer {
   public:
    virtual ~AutoComparer() = default;
    int32_t Compare(const Record& x, const Record& y) const;
    // True when x ranks below y, so sorting with it puts the weakest first; AutoSelector reverses
    // its ranking for that reason.
    bool operator()(const Record& x, const Record& y) const { return Compare(x, y) < 0; }
    // The steps' values and the master id, read once per entry for a ranking: ordering them
    // lexicographically orders as Compare does.
    virtual std::array<int64_t, 5> Keys(const Record& r) const { return {0, 0, 0, 0, r.mst_buddy_id}; }
    // The base steps report a tie, so Compare falls through to the master id; the zeros in Keys
    // match this.
    virtual int32_t firstComparer(const Record&, const Record&) const { return 0; }
    virtual int32_t secondComparer(const Record&, const Record&) const { return 0; }
    virtual int32_t thirdComparer(const Record&, const Record&) const { return 0; }
    virtual int32_t fourthComparer(const Record&, const Record&) const { return 0; }
  };
  // A ranking made of four readers in falling priority. With AutoAttackComparer, attack 50 and
  // vitality 10 outranks attack 40 and vitality 99, since vitality counts just when attack is
  // equal.
  template <int64_t (*A)(const Record&), int64_t (*B)(const Record&), int64_t (*C)(const Record&),
            int64_t (*D)(const Record&)>
  class StatsComparer : public AutoComparer {
   public:
    int32_t firstComparer(const Record& x, const Record& y) const override { return CompareSign(A(x), A(y)); }
    int32_t secondComparer(const Record& x, const Record& y) const override { return CompareSign(B(x), B(y)); }
    int32_t thirdComparer(const Record& x, const Record& y) const override { return CompareSign(C(x), C(y)); }
    int32_t fourthComparer(const Record& x, const Record& y) const override { return CompareSign(D(x), D(y)); }
    // Must list the readers in the same order as the four steps above; otherwise Rank, which uses
    // the keys, would disagree with Compare.
    std::array<int64_t, 5> Keys(const Record& r) const override { return {A(r), B(r), C(r), D(r), r.mst_buddy_id}; }
  };
  using AutoAttackComparer = StatsComparer<&Attack, &Vitality, &Defence, &SkillLevel>;
  using AutoDefenceComparer = StatsComparer<&Defence, &Attack, &Vitality, &SkillLevel>;
  using AutoVitalityComparer = StatsComparer<&Vitality, &Attack, &Defence, &SkillLevel>;
  using AutoLinkSupportComparer = StatsComparer<&SkillLevel, &Attack, &Vitality, &Defence>;
};

}  // namespace OutGame
